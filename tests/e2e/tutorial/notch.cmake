# With a notch the gift step's raised dialogue box stays under the header and above the board.
quill_e2e_game(tutorial_notch_dialogue SCRIPT tutorial/notch-dialogue.txt CHECK tutorial/notch-dialogue.check.sh
  GAME_ARGS --safe-area 90,0 SEED tutorial=15 level=2 energy=100 gifts=PurpleMysteryBox1)
