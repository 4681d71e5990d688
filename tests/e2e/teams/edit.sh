#!/usr/bin/env bash
# The leader's edit screen against quillmoor-server: A founds "Foxes" (closed), renames it "Wolves" and opens
# it on the edit screen for 50 gems; the server and A's next start keep both.
# usage: edit.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
"$seeder" "$data/a" tutorial=done teams-tutorials=done level=12 coins=150 gems=60 || fail "seeding a failed"
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }

as a ed-a-edit ed-a-edit.txt
as a ed-a-again ed-a-again.txt

for shot in edit-open edit; do
  [ -s "$shot.png" ] || fail "no screenshot $shot.png"
done
expect ed-a-open.json '"edit":{"name":"Foxes"'
expect ed-a-open.json '"open":false'
expect ed-a-open.json '"costShown":false'
expect ed-a-cost.json '"name":"Wolves"'
expect ed-a-cost.json '"open":true'
expect ed-a-cost.json '"cost":"50","costShown":true,"editInteractable":true'
expect ed-a-after.json '"edit":null'
for dump in ed-a1 ed-a2; do
  expect "$dump-balances.json" '"HC":10'
  expect "$dump.json" '"Name":"Wolves"'
  expect "$dump.json" '"IsOpen":true'
  expect "$dump.json" '"MembershipStatus":"Leader"'
done
exit 0
