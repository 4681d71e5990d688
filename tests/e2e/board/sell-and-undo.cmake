# Selling and undo from the info bar: Tool3 sold for 3 coins, the undo takes them back and puts it back,
# and a second sale is final once the game starts again.
quill_e2e_game(board_sell_and_undo SCRIPT board/sell-and-undo.txt CHECK board/sell-and-undo.check.sh
  SEED coins=100 21=Tool3)
