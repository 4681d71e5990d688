# Board input on a seeded board: a drag of one Tool1 onto its twin leaves one Tool2 in the upper cell and
# an empty record in the lower one.
quill_e2e_game(board_drag_merges SCRIPT board/drag-merge.txt CHECK board/drag-merge.check.sh
  SEED 21=Tool1 22=Tool1)
