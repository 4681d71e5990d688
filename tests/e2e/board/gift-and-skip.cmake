# The gift box and the speed-up: a tap on the holder puts the next gift on the board, and the info bar's
# action finishes an opening chest for gems; a restart keeps both.
quill_e2e_game(board_gift_collected_and_kept SCRIPT board/gift-and-skip.txt CHECK board/gift-and-skip.check.sh
  SEED gifts=Tool1,Plant1 gems=30 21=Chest1 30=Tool2+bubble)
