#!/usr/bin/env bash
# A player converted from an older release's preferences starts the game three times on one data folder:
# the first start converts the board (stairs on ordinary cells become duplicators), and every start,
# the later ones included, reaches the main scene with that board, without an error line and without the
# save selector; each quit's save comes back (the session count grows by one a start).
# usage: legacy-board-starts.sh GAME SEEDER DATA_DIR SCRIPTS_DIR
exe="$1" seeder="$2" data="$3" scripts="$4"
source "$(dirname "$0")/../sessions.sh"

"$seeder" "$data/prefs" legacy pref:MigrationIndex=0 pref:levelsclaim=3 \
  text:player_state="$scripts/legacy-player-state.json" text:savedgame="$scripts/legacy-savedgame.json" ||
  fail "the seeder failed"

for run in 1 2 3; do
  rm -f migrated.json migrated.png tree.json
  session "start$run" legacy-board.txt
  grep -q '"name": "SaveSelectorUIRoot' tree.json && fail "start $run: the save selector opened"
  for s in 20 30; do
    slot migrated.json "$s" | grep -q '"itemDataName":"Duplicator1"' ||
      fail "start $run, slot $s: $(slot migrated.json "$s")"
  done
  slot migrated.json 21 | grep -q '"itemDataName":"Tool1"' || fail "start $run, slot 21: $(slot migrated.json 21)"
  [ -s migrated.png ] || fail "start $run: no screenshot"
  cp migrated.json "start$run.json"
done
first=$(number start1.json SessionCount)
[ "$(number start3.json SessionCount)" = $(( first + 2 )) ] ||
  fail "session count $first after the first start, $(number start3.json SessionCount) after the third"
exit 0
