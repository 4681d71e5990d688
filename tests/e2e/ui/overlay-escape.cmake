# Escape on the stand-in ad and on the support desk closes only that overlay, not the screen below it.
quill_e2e_game(ui_overlay_escape SCRIPT ui/overlay-escape.txt CHECK ui/overlay-escape.check.sh SEED tutorial=done)
