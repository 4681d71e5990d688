# The sprite catalogs in the running game: dumps by id after the start, and an unknown id ends the script
# with exit code 2.
quill_e2e_game(ui_sprite_catalogs SCRIPT ui/sprite-catalogs.txt CHECK ui/sprite-catalogs.check.sh EXIT 2
  ALLOW_ERRORS SEED tutorial=done)
