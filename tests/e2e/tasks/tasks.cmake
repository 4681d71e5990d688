# The task definitions in the running game, read from the shipped configuration.
quill_e2e_game(tasks_definitions SCRIPT tasks/definitions.txt CHECK tasks/definitions.check.sh)
