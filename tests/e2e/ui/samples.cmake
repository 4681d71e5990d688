# The UI sample screen in the running game: tabs switch pages with their events, the character plays its
# clips with its followers and rests after its end animation, the back button closes the screen.
quill_e2e_game(ui_samples SCRIPT ui/samples.txt CHECK ui/samples.check.sh SEED tutorial=done)
quill_e2e_game(ui_samples_close SCRIPT ui/samples-close.txt CHECK ui/samples-close.check.sh SEED tutorial=done)
