# The town garden's renovation picture screen in the running game: a first claim on a fresh install shows the
# bare lawn with the wanted item and closes on a tap, completing and paying the task once; a second start keeps
# it. A second claim, its items seeded, shows the seat of the first task and waits with the tulips.
quill_e2e_game(taskpopup_renovation_screen SCRIPT taskpopup/renovation-screen.txt CHECK taskpopup/renovation-screen.check.sh SEED tutorial=done)
quill_e2e_game(taskpopup_renovation_screen_second SCRIPT taskpopup/renovation-screen-second.txt
  CHECK taskpopup/renovation-screen-second.check.sh SEED 30=Tool2 31=Plant2)
