#!/usr/bin/env bash
# Two players, one server: A creates the closed team "Foxes", B asks to join, A sees the request and accepts
# it, and B is a member of the team with its feed, the same after B's game starts again. Each player has a
# data folder (and so a device) of their own, both seeded past the tutorial at level 12,
# with the coins a team costs.
# usage: two-players.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
for player in a b; do
  "$seeder" "$data/$player" tutorial=done teams-tutorials=done level=12 coins=150 || fail "seeding $player failed"
done
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
# A dump's member, compacted: `field FILE KEY`.
field() { compact "$1" | grep -o "\"$2\":[^,}]*" | head -n 1; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }

as a a-create a-create.txt
as b b-join b-join.txt
[ "$(cat "$data/a/device-id")" != "$(cat "$data/b/device-id")" ] || fail "both players have one device id"
as a a-accept a-accept.txt
as b b-member b-member.txt
as b b-again b-again.txt

for line in '"Name":"Foxes"' '"IsOpen":false' '"MemberCount":1' '"MaxMemberCount":30' '"MembershipStatus":"Leader"'; do
  expect a1.json "$line"
done
grep -q 'team-create: ok' a-create.err || fail "team-create did not report ok: $(cat a-create.err)"
expect b1.json '"MembershipStatus":"Candidate"'
grep -q 'team-join: ok' b-join.err || fail "team-join did not report ok: $(cat b-join.err)"
# B's request as A sees it, under B's user id.
b_id=$(compact b1.json | grep -o '{"UserID":"[^"]*","State":"JoinRequested"}' | sed 's/{"UserID":"\([^"]*\)".*/\1/')
[ -n "$b_id" ] || fail "b1.json lists no request: $(cat b1.json)"
expect a2.json "{\"UserID\":\"$b_id\",\"State\":\"JoinRequested\"}"
grep -q 'team-accept: ok' a-accept.err || fail "team-accept did not report ok: $(cat a-accept.err)"
for dump in b2.json b3.json; do
  for line in '"Name":"Foxes"' '"MembershipStatus":"Member"' '"MemberCount":2' \
              "{\"UserID\":\"$b_id\",\"State\":\"Member\"}" '"timeline":\["TeamCreation","Join"\]'; do
    expect "$dump" "$line"
  done
done
[ "$(field a1.json GroupID)" = "$(field b3.json GroupID)" ] || fail "the players are in different teams"

for call in 'POST /v2/rpc/create-team 200' 'POST /v2/rpc/search-teams 200' 'POST /v2/group/[^ ]*/join 200' \
            'GET /v2/user/[^ ]*/group 200' 'GET /v2/group/[^ ]*/user 200' 'POST /v2/group/[^ ]*/add 200' \
            'POST /v2/rpc/get-team-timeline 200'; do
  grep -q "$call\$" "$data/server.err" || fail "the server never answered $call: $(grep -c . "$data/server.err") lines"
done
exit 0
