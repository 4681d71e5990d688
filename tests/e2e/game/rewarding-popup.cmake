# The rewarding popup in the running game: it opens, reads, and closes by its OK button, its close button
# and a tap on its backdrop.
quill_e2e_game(game_rewarding_popup SCRIPT game/rewarding-popup.txt CHECK game/rewarding-popup.check.sh SEED tutorial=done)
