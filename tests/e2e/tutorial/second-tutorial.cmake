# The second tutorial on a fresh install: its board steps, the first task's claim in the town view, back on
# the board at step 6, and a restart resuming there.
quill_e2e_game(tutorial_second SCRIPT tutorial/second-tutorial.txt CHECK tutorial/second-tutorial.check.sh
  GAME_ARGS --tutorial second --seed 7)
# The second tutorial at its last step: one tap anywhere finishes it for good.
quill_e2e_game(tutorial_second_last_step SCRIPT tutorial/second-tutorial-last.txt
  CHECK tutorial/second-tutorial-last.check.sh SEED tutorial2=15 GAME_ARGS --tutorial second)
# The second tutorial from its tenth step on a small board: a spawn, free play until the third task can be
# claimed, its claim with the level-up, the gift, the mystery box opened from the item card, a collected gem
# and the last tap.
quill_e2e_game(tutorial_second_to_the_end SCRIPT tutorial/second-tutorial-end.txt
  CHECK tutorial/second-tutorial-end.check.sh
  SEED tutorial2=10 level=1 experience=9 energy=100 coins=100 gems=10 35=ToolBox1 0=Tool2 9=Tool2 1=Cleaning1
       10=Cleaning1 2=Gems1
  GAME_ARGS --tutorial second --seed 7)
