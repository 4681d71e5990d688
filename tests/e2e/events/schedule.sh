#!/usr/bin/env bash
# The stand-in server serves a copy of the content whose "EventsConfig" holds "SpringFair", running from a
# minute ago for ten minutes; the game's remote configuration names that document. A player past the
# tutorial gets the event at the first idle point; ten minutes of clock later and a trip to the background
# end it; the next start finds it ended and leaves the save as it was.
# usage: schedule.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" bundled="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"

now=$(date +%s)
start=$(( now - 60 )) end=$(( now + 600 ))
iso() { date -u -d "@$1" +%Y-%m-%dT%H:%M:%S; }
cp -rL "$bundled" bundle; cp -rL "$bundled" served
row="{\"Identifier\":\"SpringFair\",\"Trigger\":{\"StartEpochTime\":$start,\"EndEpochTime\":$end,\"RequiredLevel\":1}}"
# The shipped rows give way to this one row (the table spans three lines in the shipped file).
awk -v row="$row" '/"EventsConfig": \[/ { print "  \"EventsConfig\": [" row "],"; skip = 1; next }
  skip && /^  \],?$/ { skip = 0; next } !skip' "$bundled/game-config.json" > served/game-config.json
grep -q '"SpringFair"' served/game-config.json || fail "the served configuration holds no event"
hash=$(sha256sum served/game-config.json | cut -c1-32)
printf '{"forceUpdateRequired": false, "forceUpdateStoreUrl": "", "configurationMetadata": {"hash": "%s"}}\n' \
  "$hash" > bundle/remote-config.json
content="$data/served"
start_server "$server"
"$seeder" "$data/prefs" tutorial=done || fail "seeding failed"
export QUILL_CONTENT_DIR="$data/bundle"

compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }
events() {
  compact "$1" | grep -o '"eventsSave":{"ActiveEvents":[^]]*\],"PastEvents":[^]]*\],"activeEventsV2":[^]]*\],"pastEventsV2":[^]]*\]'
}

session first first.txt --server "$server_url"
[ -f "prefs/Configs/Config-$hash.json" ] || fail "the served configuration was not downloaded"
window="\"StartTime\":\"$(iso "$start")\",\"EndTime\":\"$(iso "$end")\",\"Identifier\":\"SpringFair\""
expect ev1.json '{"identifier":"SpringFair","start":"'"$(iso "$start")"'","end":"'"$(iso "$end")"'","state":"running"}'
expect s1.json "\"activeEventsV2\":\[{$window}\],\"pastEventsV2\":\[\]"
expect s2.json "\"activeEventsV2\":\[\],\"pastEventsV2\":\[{$window}\]"

session again again.txt --server "$server_url"
expect ev2.json '"state":"ended"'
[ "$(events s2.json)" = "$(events s3.json)" ] || fail "the second start changed the events save: $(events s3.json)"
[ -n "$(events s3.json)" ] || fail "no events save in s3.json"
exit 0
