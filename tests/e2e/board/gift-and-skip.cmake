# The gift box: a tap on the holder puts the next gift on the board, and the box keeps the rest through a
# restart.
quill_e2e_game(board_gift_collected_and_kept SCRIPT board/gift-and-skip.txt CHECK board/gift-and-skip.check.sh
  SEED gifts=Tool1,Plant1 gems=30 21=Chest1 30=Tool2+bubble)
