# The renovation reveal of the café's first task on a fresh install: the picture waits for a tap, the door
# lights up, the task completes and pays once; a second start keeps it.
quill_e2e_game(taskpopup_renovation SCRIPT taskpopup/renovation.txt CHECK taskpopup/renovation.check.sh
  SEED tutorial=done)
