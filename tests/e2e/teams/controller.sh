#!/usr/bin/env bash
# Two players, one server, every team operation through the teams controller: A founds the open team "Foxes"
# for coins, B joins it and leaves it again after the question, A renames it for gems, and A's next start
# finds the same balances and team. A third player at level 11 sees the teams button locked.
# usage: controller.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
"$seeder" "$data/a" tutorial=done teams-tutorials=done level=12 coins=150 gems=60 || fail "seeding a failed"
"$seeder" "$data/b" tutorial=done teams-tutorials=done level=12 || fail "seeding b failed"
"$seeder" "$data/c" tutorial=done teams-tutorials=done level=11 || fail "seeding c failed"
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }
lacks() { ! compact "$1" | grep -q "$2" || fail "$1 has $2"; }

as a ctl-a-create ctl-a-create.txt
as b ctl-b-join ctl-b-join.txt
as b ctl-b-leave ctl-b-leave.txt
as a ctl-a-rename ctl-a-rename.txt
as a ctl-a-again ctl-a-again.txt
as c ctl-c-locked ctl-c-locked.txt

# The fold-out at level 12: shown, expanded, its teams button without the lock.
expect ctl-foldout.json '"SocialFoldout":true'
expect ctl-foldout.json '"foldout":{"expanded":true'
expect ctl-foldout-tree.json 'SocialFoldout/Tray/TeamsButton"'
lacks ctl-foldout-tree.json 'TeamsButton/UnlockLevelIcon'
[ -s foldout.png ] || fail "no screenshot of the fold-out"
expect ctl-locked-tree.json 'SocialFoldout/Tray/TeamsButton/UnlockLevelIcon/Level"'

grep -q 'team-create: ok' ctl-a-create.err || fail "team-create did not report ok: $(cat ctl-a-create.err)"
expect ctl-a1-balances.json '"SC":50'
for line in '"Name":"Foxes"' '"IsOpen":true' '"MemberCount":1' '"MembershipStatus":"Leader"' '"lastUpdateFailed":false'; do
  expect ctl-a1.json "$line"
done
lacks ctl-a1.json '"cachedUntil":null'

grep -q 'team-join: ok' ctl-b-join.err || fail "team-join did not report ok: $(cat ctl-b-join.err)"
for line in '"Name":"Foxes"' '"MembershipStatus":"Member"' '"MemberCount":2'; do
  expect ctl-b1.json "$line"
done

grep -q 'team-leave: ok' ctl-b-leave.err || fail "team-leave did not report ok: $(cat ctl-b-leave.err)"
[ -s leave.png ] || fail "no screenshot of the leave question"
expect ctl-b2.json '"team":null'

grep -q 'team-rename: ok' ctl-a-rename.err || fail "team-rename did not report ok: $(cat ctl-a-rename.err)"
for dump in ctl-a2 ctl-a3; do
  expect "$dump-balances.json" '"SC":50'
  expect "$dump-balances.json" '"HC":10'
  expect "$dump.json" '"Name":"Wolves"'
  expect "$dump.json" '"MemberCount":1'
  expect "$dump.json" '"MembershipStatus":"Leader"'
done

for call in 'POST /v2/rpc/create-team 200' 'POST /v2/rpc/update-team 200' 'POST /v2/group/[^ ]*/join 200' \
            'POST /v2/group/[^ ]*/leave 200'; do
  grep -q "$call\$" "$data/server.err" || fail "the server never answered $call"
done
exit 0
