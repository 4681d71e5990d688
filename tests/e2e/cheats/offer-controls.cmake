# The offer and progression debug controls exist only in a build configured with QUILL_CHEATS.
if(QUILL_CHEATS)
  quill_e2e_game(cheats_offer_controls SCRIPT cheats/offer-controls.txt CHECK cheats/offer-controls.check.sh
    SEED tutorial=done)
endif()
