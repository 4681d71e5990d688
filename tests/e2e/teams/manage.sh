#!/usr/bin/env bash
# Two players, one server, through the management screen: A founds the closed "Foxes", B asks to join, A
# accepts B on the member list, renames the team "Wolves" from the header's popup for 50 gems and hands it
# to B; B then leads it on the screen; A leaves through the header's popup and gets the search-and-create
# screen. Both players' teams come back after a restart.
# usage: manage.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
"$seeder" "$data/a" tutorial=done teams-tutorials=done level=12 coins=150 gems=60 town=Ashford || fail "seeding a failed"
"$seeder" "$data/b" tutorial=done teams-tutorials=done level=12 town=Brookvale || fail "seeding b failed"
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }
# The management screen's member rows in a dump, one per line: `rows FILE`.
rows() { compact "$1" | sed 's/.*"management"://; s/.*"rows":\[//' | grep -o '{"name":[^}]*}'; }

as a mg-a-create mg-a-create.txt
as b mg-b-join mg-b-join.txt
as a mg-a-manage mg-a-manage.txt
as b mg-b-lead mg-b-lead.txt
as a mg-a-leave mg-a-leave.txt
as a mg-a-again mg-again.txt
mv mg-again.json mg-a-again.json
as b mg-b-again mg-again.txt
mv mg-again.json mg-b-again.json

for shot in manage edit lead; do
  [ -s "$shot.png" ] || fail "no screenshot $shot.png"
done
expect mg-b1.json '"MembershipStatus":"Candidate"'

# A's screen: the header, B's request on top with accept and reject, A's own row the leader's.
expect mg-m0.json '"management":{"tab":"MembersTab","header":{"name":"Foxes","code":"#[^"]*","members":"1/30"'
[ "$(rows mg-m0.json | wc -l)" = 2 ] || fail "mg-m0.json has not two rows: $(cat mg-m0.json)"
rows mg-m0.json | sed -n 1p | grep -q '"name":"Brookvale","state":"Candidate","leaderIcon":false,"joinDescription":true,"buttons":\["AcceptButton","RejectButton"\]' \
  || fail "the request is not on top: $(rows mg-m0.json)"
rows mg-m0.json | sed -n 2p | grep -q '"name":"Ashford","state":"Leader","leaderIcon":true,"joinDescription":false,"buttons":\["PromoteButton"\],"promoteInteractable":false' \
  || fail "A's row is not the leader's: $(rows mg-m0.json)"
# Accepted: B a member the leader may remove or promote.
expect mg-m1.json '"members":"2/30"'
rows mg-m1.json | sed -n 1p | grep -q '"state":"Leader"' || fail "A is not on top: $(rows mg-m1.json)"
rows mg-m1.json | sed -n 2p | grep -q '"state":"Member".*"buttons":\["RejectButton","PromoteButton"\],"promoteInteractable":true' \
  || fail "B is no member with actions: $(rows mg-m1.json)"
# Renamed from the header's popup for 50 of 60 gems.
expect mg-edit.json '"edit":{"name":"Wolves"'
expect mg-edit.json '"cost":"50","costShown":true,"editInteractable":true'
expect mg-a-balances.json '"HC":10'
expect mg-m2.json '"header":{"name":"Wolves"'
# Promoted: B on top as the leader, A a member without actions.
expect mg-m3.json '"status":"Member"'
rows mg-m3.json | sed -n 1p | grep -q '"name":"Brookvale","state":"Leader","leaderIcon":true.*"buttons":\["PromoteButton"\]' \
  || fail "B does not lead: $(rows mg-m3.json)"
rows mg-m3.json | sed -n 2p | grep -q '"state":"Member".*"buttons":\[\]' || fail "A keeps actions: $(rows mg-m3.json)"
# B's own screen as the leader.
expect mg-b-m.json '"header":{"name":"Wolves","code":"#[^"]*","members":"2/30","tags":\[\],"status":"Leader"'
rows mg-b-m.json | sed -n 1p | grep -q '"state":"Leader","leaderIcon":true' || fail "B's row is not on top: $(rows mg-b-m.json)"
rows mg-b-m.json | sed -n 2p | grep -q '"buttons":\["RejectButton","PromoteButton"\]' || fail "B cannot act on A: $(rows mg-b-m.json)"
expect mg-b-activity.json '"management":{"tab":"ActivityTab"'
expect mg-b-closed.json '"management":null'
# A left through the popup: the management screen gave way to search and create.
expect mg-a-left.json '"searchAndCreate":{"tab"'
expect mg-a-left.json '"management":null'

expect mg-a-again.json '"team":null'
for line in '"Name":"Wolves"' '"MemberCount":1' '"MembershipStatus":"Leader"'; do
  expect mg-b-again.json "$line"
done
exit 0
