# Creator materials in the running game: the first tool parts collected next to a toolbox are shown full
# screen with the collect conversation, fly into the toolbox's bar and the info screen explains them; a
# new start keeps them.
quill_e2e_game(resources_creator_material SCRIPT resources/creator-material.txt
  CHECK resources/creator-material.check.sh SEED 21=ToolBox1 22=ToolBoxPiece1)
