# A new player's first task: started at the first start, found on the board after a merge, claimable.
quill_e2e_game(tasks_first_task SCRIPT tasks/first-task.txt CHECK tasks/first-task.check.sh SEED tutorial=done)
