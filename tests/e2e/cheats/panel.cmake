# The cheat panel exists only in a build configured with QUILL_CHEATS.
if(QUILL_CHEATS)
  # The shop's cheat panel: a cheat button, and the configuration hash on the on-screen keyboard.
  quill_e2e_game(cheats_panel SCRIPT cheats/cheat-panel.txt CHECK cheats/cheat-panel.check.sh
    SEED tutorial=done gems=30)
endif()
