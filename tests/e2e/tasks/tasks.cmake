# The task definitions in the running game, read from the shipped configuration.
quill_e2e_game(tasks_definitions SCRIPT tasks/definitions.txt CHECK tasks/definitions.check.sh)
# Completing Tilda's first two tasks in the running game pays their rewards at once, moves her chain on and
# refuses a completion whose items are gone; a second start keeps all of it.
quill_e2e_game(tasks_complete_first_tasks SCRIPT tasks/complete-first-tasks.txt
  CHECK tasks/complete-first-tasks.check.sh)
