# Local notifications: a reminder queued in the front is scheduled at the focus loss, shown when due on the
# device clock, and cleared at the return; cloud messaging registers at the start.
quill_e2e_game(notifications_schedule SCRIPT notifications/schedule.txt CHECK notifications/schedule.check.sh
  SEED tutorial=done)

# The game's own reminders at a focus loss: a chest that starts opening, energy below the maximum and the
# retention reminders of a first session two hours ago; none for generators or shipments.
quill_e2e_game(notifications_handlers SCRIPT notifications/handlers.txt CHECK notifications/handlers.check.sh
  SEED tutorial=done energy=90 maxenergy=100 firstsession=2 30=Chest1)

# The energy wave's reminders on the embedded server: after a cheer in a running wave, its end and no
# cooldown end; the team stays after a restart.
quill_e2e_game(notifications_wave SCRIPT notifications/wave.txt CHECK notifications/wave.check.sh
  SEED tutorial=done teams-tutorials=done level=12 coins=150)
