# The debug menu and the cheats exist only in a build configured with QUILL_CHEATS.
if(QUILL_CHEATS)
  # The debug menu: its button and popup, the gameplay cheats' restart and balance ranges, the space key,
  # and balances and limits that come back after the restart.
  quill_e2e_game(cheats_debug_menu SCRIPT cheats/debug-menu.txt CHECK cheats/debug-menu.check.sh
    SEED tutorial=done gems=30)
endif()
