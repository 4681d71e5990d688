# Level up in the running game: one experience short of level 2, collecting an experience item opens the
# level-up screen; a tap closes it with the level's gift in the gift box; the badge then opens the level
# info; a new start keeps the level.
quill_e2e_game(resources_level_up SCRIPT resources/level-up.txt CHECK resources/level-up.check.sh
  SEED experience=9 21=experience1)
