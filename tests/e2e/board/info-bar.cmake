# The selected-item bar under the board: a tap on a hammer shows its name, level and description, the
# toolbox beside it shows its energy icon, and merging the two hammers re-titles the bar.
quill_e2e_game(board_info_bar SCRIPT board/info-bar.txt CHECK board/info-bar.check.sh
  SEED 21=Tool1 22=Tool1 30=ToolBox1)
