# Collecting coins from the board: they fly from the cell to the header and the balance rises by the
# item's amount, also after a new start.
quill_e2e_game(board_collect_coins SCRIPT board/collect-coins.txt CHECK board/collect-coins.check.sh
  SEED coins=250 30=Money1 21=Tool1)
