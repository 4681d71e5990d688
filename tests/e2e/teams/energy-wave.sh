#!/usr/bin/env bash
# Two players, one server, an energy wave of 60 s with a 60 s cooldown, the game in real time: A founds
# "Foxes", B joins; A starts the wave, B cheers it; after its end A collects 2 x 2 energy over the maximum
# on the reward screen, a second collect pays nothing, and a restart keeps the energy and the seen mark; B
# has the reward waiting, the teams badge lit, and the feed tells the wave's start and end.
# usage: energy-wave.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
"$seeder" "$data/a" tutorial=done teams-tutorials=done level=12 energy=100 maxenergy=100 coins=150 town=Ashford || fail "seeding a failed"
"$seeder" "$data/b" tutorial=done teams-tutorials=done level=12 energy=100 maxenergy=100 town=Brookvale || fail "seeding b failed"
# The server's own content with a short wave.
cp -r "$content" "$data/content-short-wave"
content="$data/content-short-wave"
sed -i 's/"EnergyWaveDurationSeconds": [0-9]*/"EnergyWaveDurationSeconds": 60/; s/"EnergyWaveCooldownSeconds": [0-9]*/"EnergyWaveCooldownSeconds": 60/' \
  "$content/server/server-settings.json"
grep -q '"EnergyWaveDurationSeconds": 60' "$content/server/server-settings.json" || fail "the wave was not shortened"
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
live() { local player="$1"; shift; prefs="$data/$player" session --real-time "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }
user() { compact "$1" | grep -o "\"userId\":\"[^\"]*\",\"state\":[0-9]*,\"contributionTime\":[0-9a-z]*,\"townName\":\"$2\"" \
  | grep -o '"state":[0-9]*' | cut -d: -f2; }
# A "cannot cheer now" or "nothing to collect" answer is a warning the test provokes, not an error.
allowed='nothing to collect|NakamaTWDebugLogger\.ErrorFormat'

as a ew-a-create ew-a-create.txt
as b ew-b-join ew-b-join.txt
live a ew-a-cheer ew-a-cheer.txt
live b ew-b-cheer ew-b-cheer.txt

grep -q 'energy-wave cheer: done' ew-a-cheer.err || fail "A's cheer did not end: $(cat ew-a-cheer.err)"
[ "$(user a1.json Ashford)" = 2 ] || fail "A has not cheered: $(cat a1.json)"
[ "$(user a1.json Brookvale)" = 1 ] || fail "B is not sitting: $(cat a1.json)"
expect a1.json '"active":true'
[ "$(user b1.json Ashford)" = 2 ] && [ "$(user b1.json Brookvale)" = 2 ] || fail "both have not cheered: $(cat b1.json)"
expect b1.json '"reward":4'

end=$(compact b1.json | grep -o '"end":[0-9]*' | cut -d: -f2)
while [ "$(date +%s)" -le "$end" ]; do sleep 1; done

live a ew-a-collect ew-a-collect.txt
as a ew-a-again ew-a-again.txt
live b ew-b-after ew-b-after.txt

grep -q 'energy-wave collect: done' ew-a-collect.err || fail "the collect did not end: $(cat ew-a-collect.err)"
[ -s reward.png ] || fail "no screenshot of the reward screen"
expect reward-tree.json 'Content/Reward/RewardAmountText","name":"RewardAmountText","active":true,"rect":{[^}]*},"text":"4"'
expect reward-tree.json 'Content/TotalEnergy/TotalEnergyText","name":"TotalEnergyText","active":true,"rect":{[^}]*},"text":"100"'
for dump in a-balances1 a-balances2 a-balances3; do
  expect "$dump.json" '"EN":104'
  expect "$dump.json" '"MaxEnergy":100'
done
[ "$(user a2.json Ashford)" = 6 ] || fail "A has not collected: $(cat a2.json)"
for save in a-save1 a-save2; do
  expect "$save.json" '"energyWaveSave":{"lastSeenDateTime":[0-9]'
done

[ "$(user b2.json Ashford)" = 6 ] || fail "B does not see A's collect: $(cat b2.json)"
expect b2.json '"canCollect":true'
expect b-badge-tree.json 'SocialFoldout/Tray/TeamsButton/EnergyWaveNotification"'
[ -s badge.png ] || fail "no screenshot of the badge"
expect b-feed.json '"kind":"CheerStart","time":"[^"]*","player":"Ashford"'
expect b-feed.json '"kind":"CheerEnd"'
for call in 'POST /v2/rpc/energy-wave-create-or-cheer 200' 'POST /v2/rpc/energy-wave-collect 200' \
            'POST /v2/rpc/energy-wave-get 200'; do
  grep -q "$call\$" "$data/server.err" || fail "the server never answered $call"
done
exit 0
