# The migrations' content: stairs an older release left on ordinary cells become the duplicator of the item
# table, and the board shows them.
quill_e2e_game(migration_stray_stairs_become_duplicators SCRIPT migration/legacy-board.txt
  CHECK migration/legacy-board.check.sh
  SEED legacy pref:MigrationIndex=0 pref:levelsclaim=3
       text:player_state=${PROJECT_SOURCE_DIR}/tests/e2e/migration/legacy-player-state.json
       text:savedgame=${PROJECT_SOURCE_DIR}/tests/e2e/migration/legacy-savedgame.json)
