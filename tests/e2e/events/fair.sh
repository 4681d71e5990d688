#!/usr/bin/env bash
# The winter fair's row served as "SpringFair", running from a minute ago for fifteen minutes from level 1,
# turning two sprouts into a fair tulip and paying 10 gems at its start. A player past the tutorial with two
# sprouts, two tulips on the board and one in the gift box meets the start popup with its countdown, the
# badge beside the board that shows it again, the tulip merge and the fair task's card with its countdown;
# once the fair is over the end popup pays 3 coins for each of the four tulips, which are gone from
# everywhere with the fair's task. The next start shows no popup and no badge and keeps the coins.
# usage: fair.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" bundled="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"

now=$(date +%s)
cp -rL "$bundled" bundle; cp -rL "$bundled" served
python3 - "$bundled/game-config.json" served/game-config.json "$now" <<'PY' || fail "no WinterFair row to serve"
import json, sys
source, target, now = sys.argv[1], sys.argv[2], int(sys.argv[3])
config = json.load(open(source))
row = next(row for row in config["EventsConfig"] if row["Identifier"] == "WinterFair")
row["Identifier"] = "SpringFair"
row["Trigger"] = {"StartEpochTime": now - 60, "EndEpochTime": now + 900, "RequiredLevel": 1}
row["Items"]["MergeOverrides"] = [{"ItemID": "Plant2", "OutputItemID": "FairFlower1"}]
row["Rewards"]["StartRewards"] = [{"ItemData": "", "ResourceAmount": 10, "resourceType": 5}]
config["EventsConfig"] = [row]
json.dump(config, open(target, "w"), indent=1)
PY
hash=$(sha256sum served/game-config.json | cut -c1-32)
printf '{"forceUpdateRequired": false, "forceUpdateStoreUrl": "", "configurationMetadata": {"hash": "%s"}}\n' \
  "$hash" > bundle/remote-config.json
content="$data/served"
start_server "$server"
"$seeder" "$data/prefs" tutorial=done coins=100 gems=5 gifts=FairFlower1 21=Plant2 22=Plant2 12=FairFlower1 31=FairFlower1 ||
  fail "seeding failed"
export QUILL_CONTENT_DIR="$data/bundle"

compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }
lacks() { ! compact "$1" | grep -q "$2" || fail "$1 still holds $2"; }
balance() { compact "$1" | grep -o "\"$2\":[0-9-]*" | cut -d: -f2; }

session first fair-first.txt --server "$server_url"
for png in fair-start.png fair-badge.png fair-card.png fair-end.png; do [ -s "$png" ] || fail "no $png"; done
[ "$(balance b1.json HC)" = 15 ] || fail "the start paid no 10 gems: $(cat b1.json)"
[ "$(( $(balance b2.json SC) - $(balance b1.json SC) ))" = 12 ] || fail "the end paid no 12 coins: $(cat b2.json)"
slot s1.json 21 | grep -q '"itemDataName":"FairFlower1"' || fail "the sprouts merged into $(slot s1.json 21)"
expect s1.json '"TaskID":"FairTask1","IsActive":true'
lacks s2.json 'FairFlower1'
# The task's record stays, retired.
lacks s2.json '"TaskID":"FairTask1","IsActive":true'
expect s2.json '"pastEventsV2":\[{[^]]*"Identifier":"SpringFair"'

session again fair-again.txt --server "$server_url"
grep -q '"name": "SceneScripts"' again.json || fail "no tree of the main scene in again.json"
! grep -q 'WinterFair\|EventBadge' again.json || fail "the ended fair still shows at the next start"
[ "$(balance b3.json SC)" = "$(balance b2.json SC)" ] || fail "the coins changed at the next start: $(cat b3.json)"
exit 0
