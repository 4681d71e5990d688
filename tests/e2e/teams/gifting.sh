#!/usr/bin/env bash
# Two players, one server: gifting through the gifting controller. A asks for an offered item, B helps it
# for coins, A cancels it after the question, asks again for a Tool3 that B completes, and claims it: the
# reward screen shows it and the gift box keeps it across a restart.
# usage: gifting.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
# A's board has generators of both chains the first two slots offer.
"$seeder" "$data/a" tutorial=done teams-tutorials=done level=12 coins=150 town=Ashford 0=ToolBox1 1=Bucket1 || fail "seeding a failed"
"$seeder" "$data/b" tutorial=done teams-tutorials=done level=12 town=Brookvale || fail "seeding b failed"
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }
lacks() { ! compact "$1" | grep -q "$2" || fail "$1 has $2: $(cat "$1")"; }

as a gc-a-request gc-a-request.txt
as b gc-b-give gc-b-give.txt
as a gc-a-cancel gc-a-cancel.txt
as b gc-b-again gc-b-again.txt
as a gc-a-claim gc-a-claim.txt
as a gc-a-again gc-a-again.txt

grep -q 'gifting request: ok' gc-a-request.err || fail "the request did not report ok: $(cat gc-a-request.err)"
grep -q 'gifting give: ok' gc-b-give.err || fail "the help did not report ok: $(cat gc-b-give.err)"
grep -q 'gifting cancel: ok' gc-a-cancel.err || fail "the cancel did not report ok: $(cat gc-a-cancel.err)"
grep -q 'gifting give: ok' gc-b-again.err || fail "the second help did not report ok: $(cat gc-b-again.err)"
grep -q 'gifting claim: ok' gc-a-claim.err || fail "the claim did not report ok: $(cat gc-a-claim.err)"

# The offer: three items with their helps; the request is the first slot's, and a new offer is saved.
expect a0.json '"offer":\[{"item":"[A-Za-z]*[0-9]","helps":[0-9]*},{"item":"[A-Za-z]*[0-9]","helps":[0-9]*},{"item":"[A-Za-z]*[0-9]","helps":[0-9]*}\]'
first=$(compact a0.json | sed -n 's/.*"offer":\[{"item":"\([^"]*\)","helps":\([0-9]*\)}.*/\1 \2/p')
read -r first_item first_helps <<< "$first"
expect a1.json "\"item\":\"$first_item\",\"helpsRequired\":$first_helps"
expect a1.json '"lastHelpRequestTime":"20'
expect a1.json '"recommendedItems":{"first":"'
expect a1.json '"activeOwnRequest":true'

# B earned the helping coins.
[ "$(( $(number b1.json SC) - $(number b0.json SC) ))" = 3 ] || fail "B did not earn 3 coins: $(cat b0.json) $(cat b1.json)"

# The question was on screen with both buttons; yes took the request away.
[ -s cancel.png ] || fail "no screenshot of the question"
expect cancel-tree.json 'TeamsGiftingCancelConfirmationUIRoot(Clone)/Content/NoButton"'
expect a2.json '"requests":\[\]'
expect a2.json '"activeOwnRequest":false'
expect a3.json '"item":"Tool3","helpsRequired":1'

# The claim: the reward screen, then the Tool3 in the gift box, kept after a restart; nothing left to claim.
[ -s reward.png ] || fail "no screenshot of the reward"
expect reward-tree.json 'TeamsGiftingRewardUIRoot(Clone)/Content/ItemImage"'
expect a4.json '"requests":\[\]'
expect a4.json '"claimable":false'
expect a-save.json '"giftBoxSave":{[^}]*"ItemIDs":\[[^]]*"Tool3"\]'
expect a-save2.json '"giftBoxSave":{[^}]*"ItemIDs":\[[^]]*"Tool3"\]'
[ -s tasks.png ] || fail "no screenshot of the task screen"

for call in team-gifting-ask-help team-gifting-give-help team-gifting-cancel-help team-gifting-claim-request; do
  grep -q "POST /v2/rpc/$call " "$data/server.err" || fail "the server never answered $call"
done
exit 0
