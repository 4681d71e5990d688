# The feature debug controls exist only in a build configured with QUILL_CHEATS.
if(QUILL_CHEATS)
  quill_e2e_game(cheats_feature_controls SCRIPT cheats/feature-controls.txt CHECK cheats/feature-controls.check.sh
    SEED tutorial=done)
endif()
