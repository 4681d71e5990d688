# The navigation bar on a fresh install: the board's buttons, the locked events button, the town's play button.
quill_e2e_game(mainscreen_navigation_bar SCRIPT mainscreen/navigation-bar.txt
  CHECK mainscreen/navigation-bar.check.sh SEED tutorial=done)
