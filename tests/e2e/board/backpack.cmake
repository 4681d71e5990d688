# The backpack: Tool2 dropped on the backpack item is stored beside Tool1; a tap on the backpack item opens
# its screen, where a third slot is bought for 50 coins and Tool1 is taken back onto the board; a restart
# keeps all of it.
quill_e2e_game(board_backpack_stores_buys_and_takes_out SCRIPT board/backpack.txt CHECK board/backpack.check.sh
  SEED coins=500 21=backpack1 22=Tool2 backpack=Tool1)
# The first backpack item out of the gift box leads the player to open the backpack once, and never again.
quill_e2e_game(board_backpack_tutorial_runs_once SCRIPT board/backpack-tutorial.txt
  CHECK board/backpack-tutorial.check.sh SEED gifts=backpack1 21=Tool1 backpacksize=2)
