#!/usr/bin/env bash
# Two players and an outsider, one server: the gifting popups from the task screen. C, in no team, gets the
# teaser and then the teams; A gets the request popup under its first-time tutorial and asks for the first
# item, which opens the team's management screen and starts the cooldown; B's feed shows the request and
# A's next popup the countdown, which A skips for 100 gems, kept after a restart.
# usage: gifting-popup.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
# A's board has generators of both chains the first two slots offer.
"$seeder" "$data/a" tutorial=done teams-tutorials=done level=12 coins=150 gems=150 town=Ashford 0=ToolBox1 1=Bucket1 || fail "seeding a failed"
"$seeder" "$data/b" tutorial=done teams-tutorials=done level=12 town=Brookvale || fail "seeding b failed"
"$seeder" "$data/c" tutorial=done teams-tutorials=done level=12 town=Cresthill || fail "seeding c failed"
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }
lacks() { ! compact "$1" | grep -q "$2" || fail "$1 has $2: $(cat "$1")"; }
gems() { compact "$1" | grep -o '"HC":[0-9]*' | cut -d: -f2; }

as a gp-a-create gp-a-create.txt
as b gp-b-join gp-b-join.txt
as c gp-c-teaser gp-c-teaser.txt
as a gp-a-request gp-a-request.txt
as b gp-b-feed gp-b-feed.txt
as a gp-a-cooldown gp-a-cooldown.txt
as a gp-a-again gp-a-again.txt

# C: the teaser with its button and close, then the search-and-create screen.
[ -s teaser.png ] || fail "no screenshot of the teaser"
expect teaser-tree.json 'TeamsGiftingTeaserUIRoot(Clone)/Content/ShowTeamsButton"'
expect c-teams.json '"searchAndCreate":{"tab":'
# A: the popup under the tutorial, which marks itself seen once done; nothing chosen yet.
expect a-flow.json '"running":true'
expect a-flow-after.json '"running":false'
expect a0.json '"popup":{"panel":"request","selected":null,"requestInteractable":false,"adSkipShown":false}'
expect a0.json '"hasSeenRequestPopupTutorial":true'
expect a-chosen.json '"popup":{"panel":"request","selected":1,"requestInteractable":true'
[ -s request.png ] || fail "no screenshot of the request popup"
expect request-tree.json 'TeamsGiftingRequestUIRoot(Clone)/Content/Items/ThirdItemToggle/Slot/HelpAmountLabel"'
# The request for the first item, and the cooldown eight hours from it.
first=$(compact a0.json | sed -n 's/.*"offer":\[{"item":"\([^"]*\)","helps":\([0-9]*\)}.*/\1 \2/p')
read -r first_item first_helps <<< "$first"
expect a1.json "\"item\":\"$first_item\",\"helpsRequired\":$first_helps"
python3 - a1.json <<'PY' || fail "the cooldown does not end 8 h after the request: $(cat a1.json)"
import json, sys
from datetime import datetime, timedelta
d = json.load(open(sys.argv[1]))
parse = lambda t: datetime.fromisoformat(t.rstrip("Z")[:26])
sys.exit(0 if parse(d["cooldownEnd"]) - parse(d["save"]["lastHelpRequestTime"]) == timedelta(hours=8) else 1)
PY
expect a1.json '"popup":null'
expect a-after-tree.json '"TeamsManagementUIRoot(Clone)/Content'
# B sees A's request and may help it.
expect b-feed.json '"kind":"GiftingHelpRequest","time":"[^"]*","player":"Ashford","count":null,"own":false,"canHelp":true'
# A's next popup: the countdown with the gem price and the ad skip (the gifting ad loads at start); the gem
# skip opens the request panel.
expect a2.json '"popup":{"panel":"cooldown","selected":null,"requestInteractable":false,"adSkipShown":true}'
[ -s cooldown.png ] || fail "no screenshot of the countdown"
expect a3.json '"popup":{"panel":"request"'
expect a3.json '"cooldownEnd":null'
[ "$(gems a-bal.json)" = 50 ] || fail "the skip did not cost 100 gems: $(cat a-bal.json)"
lacks a-save.json '"lastHelpRequestTime":[0-9"]'
grep -q 'gifting-popup: None' gp-a-cooldown.err || fail "the closed popup did not answer None: $(cat gp-a-cooldown.err)"
# After a restart the gems stay paid and no cooldown runs.
[ "$(gems a-bal2.json)" = 50 ] || fail "the gems came back: $(cat a-bal2.json)"
expect a4.json '"cooldownEnd":null'
exit 0
