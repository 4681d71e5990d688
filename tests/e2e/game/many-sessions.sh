#!/usr/bin/env bash
# Ten starts in a row on one data folder, each playing a merge and quitting: every start reaches the main
# scene without an error and without the save selector, and the tenth session's save holds its session
# count and the merge of the first.
# usage: many-sessions.sh GAME DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" data="$2" scripts="$3" seeder="$4"
source "$(dirname "$0")/../sessions.sh"
# A first start with the first-time tutorial already done, so the merge is the player's own.
"$seeder" "$data/prefs" tutorial=done || fail "seeding failed"

for run in $(seq 1 10); do
  session "session$run" one-session.txt
  grep -q '"name": "SaveSelectorUIRoot' tree.json && fail "session $run: the save selector opened"
  cp session.json "session$run.json"
done
# The seeded save counts one session before these ten.
[ "$(number session10.json SessionCount)" = 11 ] || fail "session count: $(number session10.json SessionCount)"
slot session10.json 21 | grep -q '"itemDataName":"Tool2"' || fail "slot 21: $(slot session10.json 21)"
[ "$(slot session10.json 22)" = '{"itemDataName":""}' ] || fail "slot 22: $(slot session10.json 22)"
exit 0
