# The task definitions in the running game, read from the shipped configuration.
quill_e2e_game(tasks_definitions SCRIPT tasks/definitions.txt CHECK tasks/definitions.check.sh SEED tutorial=done)
# Completing Tilda's first two tasks in the running game pays their rewards at once, moves her chain on and
# refuses a completion whose items are gone; a second start keeps all of it.
quill_e2e_game(tasks_complete_first_tasks SCRIPT tasks/complete-first-tasks.txt
  CHECK tasks/complete-first-tasks.check.sh SEED tutorial=done)
# A script starts a task by its id; an unknown id is only a warning; a second start keeps the task.
quill_e2e_game(tasks_start_task SCRIPT tasks/start-task.txt CHECK tasks/start-task.check.sh SEED tutorial=done)
# A level-5 player's shipments in the running game: the first track's shipment with its drawn rewards, its
# delivery started and skipped; a second start keeps the ended delivery.
quill_e2e_game(tasks_shipments SCRIPT tasks/shipments.txt CHECK tasks/shipments.check.sh SEED level=5 21=Tool1)
# The shipments screen from the task screen: a level-6 player sends the first track's train with the items
# on the board, skips the wait with gems and collects the goods into the gift box; the track gets the other
# shipment; a second start keeps it.
quill_e2e_game(tasks_shipment_screen SCRIPT tasks/shipment-screen.txt CHECK tasks/shipment-screen.check.sh
  SEED level=6 gems=100 21=Tool1 22=Plant1 23=Cleaning2 24=Tool2)
# A level-8 player is given one daily chain of today at start and completes its first task through the
# daily complete button's route; a second start keeps the chain.
quill_e2e_game(tasks_daily_chain SCRIPT tasks/daily-chain.txt CHECK tasks/daily-chain.check.sh
  SEED level=8 0=Plant1 1=Cleaning1)
# Without gems the shipment's skip shows the missing gems and changes nothing; the delivery ends with time.
quill_e2e_game(tasks_shipment_no_gems SCRIPT tasks/shipment-no-gems.txt CHECK tasks/shipment-no-gems.check.sh
  SEED level=6 gems=0 21=Tool1 22=Plant1 23=Cleaning2 24=Tool2)
# Reaching the first track's level: after the level-up screen the shipments' unlocked popup and the
# shipments button's new dot.
quill_e2e_game(tasks_shipment_unlocked SCRIPT tasks/shipment-unlocked.txt CHECK tasks/shipment-unlocked.check.sh
  SEED level=4 experience=49 21=experience1)
# The daily panel in the events popup: the card of a chain on its last task, the reward preview, the
# completion with the chest and the countdown after it; a second start keeps the completed chain.
quill_e2e_game(tasks_daily_panel SCRIPT tasks/daily-panel.txt CHECK tasks/daily-panel.check.sh
  SEED level=8 daily=DailyBake:2 21=Plant3)
