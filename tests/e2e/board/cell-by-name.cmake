# Cells by name: a script taps one board cell's icon as Board0/Tile_21/ItemVisual and the cell is selected.
quill_e2e_game(board_cell_tapped_by_name SCRIPT board/cell-by-name.txt CHECK board/cell-by-name.check.sh
  SEED 21=Tool1)
