# The store-review request after a trigger task: the positive path to the store's card, the back key on the
# mood check, and the feedback path.
quill_e2e_game(review_mood_check SCRIPT review/mood-check.txt CHECK review/mood-check.check.sh
  SEED tutorial=done level=9 energy=50 review=due 30=Cleaning4)
quill_e2e_game(review_mood_dismiss SCRIPT review/mood-dismiss.txt CHECK review/mood-dismiss.check.sh
  SEED tutorial=done level=9 energy=50 review=due 30=Cleaning4)
quill_e2e_game(review_mood_negative SCRIPT review/mood-negative.txt CHECK review/mood-negative.check.sh
  SEED tutorial=done level=9 energy=50 review=due 30=Cleaning4)
