# Local notifications: a reminder queued in the front is scheduled at the focus loss, shown when due on the
# device clock, and cleared at the return; cloud messaging registers at the start.
quill_e2e_game(notifications_schedule SCRIPT notifications/schedule.txt CHECK notifications/schedule.check.sh
  SEED tutorial=done)
