# The thank-you, request and house popups of a task shown in the running game and tapped through.
quill_e2e_game(taskpopup_task_popups SCRIPT taskpopup/task-popups.txt CHECK taskpopup/task-popups.check.sh SEED tutorial=done)
# A claim on the task screen through the plain completion flow, its popups tapped through; a second start
# keeps the completion.
quill_e2e_game(taskpopup_claim_plain SCRIPT taskpopup/claim-plain.txt CHECK taskpopup/claim-plain.check.sh SEED tutorial=done)
