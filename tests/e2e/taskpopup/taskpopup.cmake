# The task screen opened and played with the mouse: accept, the board's merge, the count on the tasks button,
# the claim; a second start keeps the completion.
quill_e2e_game(taskpopup_open_task_screen SCRIPT taskpopup/open-task-screen.txt
  CHECK taskpopup/open-task-screen.check.sh SEED tutorial=done)
# The town map opened on a fresh install: pins, houses, the zoom button and the town name badge.
quill_e2e_game(taskpopup_town_map SCRIPT taskpopup/town-map.txt
  CHECK taskpopup/town-map.check.sh SEED tutorial=done)
# A claim on the town map: the map moves to the pin, the card shrinks, the task completes; a restart keeps it.
quill_e2e_game(taskpopup_claim_on_map SCRIPT taskpopup/claim-on-map.txt
  CHECK taskpopup/claim-on-map.check.sh SEED tutorial=done)
