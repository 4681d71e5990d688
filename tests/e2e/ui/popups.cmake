# The popup layer in the running game: the exit popup's buttons, and the installed popups once each after a
# restart.
quill_e2e_game(ui_exit_popup SCRIPT ui/exit-popup.txt CHECK ui/exit-popup.check.sh SEED tutorial=done)
quill_e2e_game(ui_popups_after_restart SCRIPT ui/popups-after-restart.txt CHECK ui/popups-after-restart.check.sh SEED tutorial=done)
quill_e2e_game(ui_show_popup_unknown SCRIPT ui/show-popup-unknown.txt CHECK ui/show-popup-unknown.check.sh EXIT 2
  ALLOW_ERRORS SEED tutorial=done)
