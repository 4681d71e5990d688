# The café's four renovation stages claimed one after another on a board seeded with their items; the last
# ends in the finished chain's celebration, closed by a tap; a second start keeps the completions.
quill_e2e_game(taskpopup_renovation_finished SCRIPT taskpopup/renovation-finished.txt
  CHECK taskpopup/renovation-finished.check.sh
  SEED level=10 10=Tool2 11=Cleaning3 12=Tool3 13=Cleaning2 14=Cleaning4)
