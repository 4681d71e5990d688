#!/usr/bin/env bash
# Two players, one server, an energy wave of 45 s with a 60 s cooldown, the game in real time, all through
# the card on the team's activity tab: A starts the wave with the cheer button, B's card steps through A's
# cheer and B cheers; after the end A's card offers the collect, the reward screen pays 2 x 2 energy, the
# card rests until the cooldown's end, also after a restart.
# usage: energy-wave-card.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
"$seeder" "$data/a" tutorial=done teams-tutorials=done level=12 energy=100 maxenergy=100 coins=150 town=Ashford || fail "seeding a failed"
"$seeder" "$data/b" tutorial=done teams-tutorials=done level=12 energy=100 maxenergy=100 town=Brookvale || fail "seeding b failed"
cp -r "$content" "$data/content-short-wave"
content="$data/content-short-wave"
sed -i 's/"EnergyWaveDurationSeconds": [0-9]*/"EnergyWaveDurationSeconds": 45/; s/"EnergyWaveCooldownSeconds": [0-9]*/"EnergyWaveCooldownSeconds": 60/' \
  "$content/server/server-settings.json"
grep -q '"EnergyWaveDurationSeconds": 45' "$content/server/server-settings.json" || fail "the wave was not shortened"
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
live() { local player="$1"; shift; prefs="$data/$player" session --real-time "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }

as a ew-a-create ew-a-create.txt
as b ew-b-join ew-b-join.txt
live a ewc-a-cheer ewc-a-cheer.txt
live b ewc-b-cheer ewc-b-cheer.txt

[ -s card-ready.png ] && [ -s card-active.png ] || fail "no screenshots of the card"
expect a0.json '"state":"ReadyToStart"'
expect a0.json '"buttons":"cheer"'
expect a1.json '"state":"ActiveAndContributed","foldout":1[.0]*,"buttons":null,"timer":"[^"]'
expect a1.json '"description":"Teams/EnergyWave/ActiveAndStarted"'
expect a1.json '"reward":"2"'
expect b0.json '"state":"Active"'
expect b0.json '"slider":{"min":0[.0]*,"max":7[.0]*,"value":1[.0]*}'
expect b1.json '"state":"ActiveAndContributed"'
expect b1.json '"reward":"4"'
expect b1.json '"avatars":\["Brookvale","Ashford",null,null,null\]'

end=$(compact b-wave.json | grep -o '"end":[0-9]*' | cut -d: -f2)
[ -n "$end" ] || fail "no wave end: $(cat b-wave.json)"
while [ "$(date +%s)" -le "$end" ]; do sleep 1; done

live a ewc-a-collect ewc-a-collect.txt
as a ewc-a-again ewc-a-again.txt

expect a2.json '"state":"Collectable"'
expect a2.json '"buttons":"collect"'
expect a2.json '"foldout":0[.0]*,'
expect a3.json '"state":"Cooldown","foldout":0[.0]*,"buttons":null,"timer":"[^"]'
expect a3.json '"description":"Teams/EnergyWave/Cooldown"'
expect a4.json '"state":"Cooldown"'
for dump in a-balances1 a-balances2; do
  expect "$dump.json" '"EN":104'
done
exit 0
