# Creator materials in the running game: the first tool parts collected next to a toolbox are shown full
# screen with the collect conversation, fly into the toolbox's bar and the info screen explains them; a
# new start keeps them.
quill_e2e_game(resources_creator_material SCRIPT resources/creator-material.txt
  CHECK resources/creator-material.check.sh SEED 21=ToolBox1 22=ToolBoxPiece1)
# With five parts and the collect tutorial done, five more pay for the small toolbox: the upgrade tutorial
# borrows its bar and points at its upgrade button.
quill_e2e_game(resources_creator_material_upgrade SCRIPT resources/creator-material-upgrade.txt
  CHECK resources/creator-material-upgrade.check.sh
  SEED resource=CUR_ToolBoxPiece:5 cmtutorial=collect 21=ToolBox1 22=ToolBoxPiece1)
# Without a toolbox on the board the parts are shown on the screen without target.
quill_e2e_game(resources_creator_material_no_target SCRIPT resources/creator-material-no-target.txt
  CHECK resources/creator-material-no-target.check.sh SEED resource=CUR_ToolBoxPiece:5 cmtutorial=collect 22=ToolBoxPiece1)
