#!/usr/bin/env bash
# Two players, one server: the team feed. A founds "Foxes" and looks at the feed, B joins; A's next start
# has the join unseen and the teams badge lit, until A looks, and the start after that keeps it seen.
# usage: feed.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
"$seeder" "$data/a" tutorial=done teams-tutorials=done level=12 coins=150 town=Ashford || fail "seeding a failed"
"$seeder" "$data/b" tutorial=done teams-tutorials=done level=12 town=Brookvale || fail "seeding b failed"
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }

as a feed-a-create feed-a-create.txt
as b feed-b-join feed-b-join.txt
as a feed-a-news feed-a-news.txt
as a feed-a-again feed-a-again.txt

grep -q 'team-create: ok' feed-a-create.err || fail "team-create did not report ok: $(cat feed-a-create.err)"
grep -q 'team-join: ok' feed-b-join.err || fail "team-join did not report ok: $(cat feed-b-join.err)"
b_town=Brookvale
expect f1.json '"kind":"TeamCreation","time":"[^"]*","player":"Ashford"'
expect f1.json "\"kind\":\"Join\",\"time\":\"[^\"]*\",\"player\":\"$b_town\""
expect f1.json '"unseen":true'
expect f1.json '"general":true'
expect f1.json '"any":true'
expect feed-dot-tree.json 'SocialFoldout/Tray/TeamsButton/TimelineNotification"'
[ -s feed-dot.png ] || fail "no screenshot of the badge"
expect f2.json '"unseen":false'
expect f2.json '"any":false'
expect s.json '"teamsSave":{[^}]*"timelineMessagesLastSeen":[0-9]'
expect f3.json '"unseen":false'
expect f3.json '"kind":"Join"'
exit 0
