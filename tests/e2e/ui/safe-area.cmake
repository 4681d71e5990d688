# The header band in the safe area: with a 90-pixel notch the safe area and the header end 90 below the
# top while the band's backdrop still reaches the top edge; without a notch all three reach it.
quill_e2e_game(ui_safe_area_notched SCRIPT ui/safe-area.txt CHECK ui/safe-area.check.sh GAME_ARGS --safe-area 90,0 SEED tutorial=done)
quill_e2e_game(ui_safe_area_full SCRIPT ui/safe-area.txt CHECK ui/safe-area.check.sh SEED tutorial=done)
