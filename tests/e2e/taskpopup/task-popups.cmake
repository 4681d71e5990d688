# The thank-you, request and house popups of a task shown in the running game and tapped through.
quill_e2e_game(taskpopup_task_popups SCRIPT taskpopup/task-popups.txt CHECK taskpopup/task-popups.check.sh)
