# The low-level collection prompt: collecting a level-1 gem as a level-1 player shows the tutorial box,
# a tap closes it, and the count survives a restart.
quill_e2e_game(tutorial_collection_prompt SCRIPT tutorial/collection-prompt.txt
  CHECK tutorial/collection-prompt.check.sh SEED level=1 21=Gems1)
# The first-time tutorial on a fresh install: its first steps, and a restart resuming the saved step.
quill_e2e_game(tutorial_first_steps SCRIPT tutorial/first-steps.txt CHECK tutorial/first-steps.check.sh)
# A save at the tutorial's step 19: collecting the gem and one more action finish it for good.
quill_e2e_game(tutorial_last_steps SCRIPT tutorial/last-steps.txt CHECK tutorial/last-steps.check.sh
  SEED tutorial=19 level=2 energy=100 coins=250 gems=30 30=Gems1 35=ToolBox4)
# On a fresh install the tutorial leads through the first task's claim in the town view and back.
quill_e2e_game(tutorial_first_task SCRIPT tutorial/first-task.txt CHECK tutorial/first-task.check.sh)
# On a fresh install the tutorial leads through its first three tasks to the gift.
quill_e2e_game(tutorial_to_the_gift SCRIPT tutorial/to-the-gift.txt CHECK tutorial/to-the-gift.check.sh)
# A fresh install plays all 21 steps to the end, each saved step checked, and a second start has no tutorial.
quill_e2e_game(tutorial_whole SCRIPT tutorial/whole-tutorial.txt CHECK tutorial/whole-tutorial.check.sh)
# A quit at the thank-you popup of the first claim: the next start goes back to the step before the claim,
# the task still claimable, and claiming it moves on to step 7.
quill_e2e_game(tutorial_quit_at_thanks SCRIPT tutorial/quit-at-thanks.txt CHECK tutorial/quit-at-thanks.check.sh)
# A quit while the second claim's level-up screen shows logs no exception; the claim is kept.
quill_e2e_game(tutorial_quit_at_level_up SCRIPT tutorial/quit-at-level-up.txt CHECK tutorial/quit-at-level-up.check.sh)
# Accepting Bram's first task plays its opening conversation to the end, and the acceptance is kept.
quill_e2e_game(tutorial_conversation SCRIPT tutorial/conversation.txt CHECK tutorial/conversation.check.sh
  SEED tutorial=done)
