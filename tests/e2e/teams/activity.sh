#!/usr/bin/env bash
# Two players, one server, on the team's activity page: A founds "Foxes" and asks it for a Tool3; B opens
# the page from the fold-out, sees the team's founding, A's request and B's joining, and helps A's request on
# its row for coins; A's task-screen gifting button opens the page on A's complete request, which pulses; A
# claims it onto the reward screen and into the gift box, kept after a restart, and the feed thanks B.
# usage: activity.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
"$seeder" "$data/a" tutorial=done teams-tutorials=done level=12 coins=150 town=Ashford || fail "seeding a failed"
"$seeder" "$data/b" tutorial=done teams-tutorials=done level=12 town=Brookvale || fail "seeding b failed"
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }
lacks() { ! compact "$1" | grep -q "$2" || fail "$1 has $2: $(cat "$1")"; }
# The shown rows of a feed dump, one a line.
rows() { compact "$1" | sed 's/.*"view"://' | grep -o '{"kind":[^}]*}'; }

as a act-a-ask act-a-ask.txt
as b act-b-help act-b-help.txt
as a act-a-claim act-a-claim.txt
as a act-a-again act-a-again.txt

for shot in activity claim reward; do
  [ -s "$shot.png" ] || fail "no screenshot $shot.png"
done

# B's page: one day, its header a weekday, the rows in time order with A's open request that B may help.
expect b1.json '"view":{"groups":\[{"header":"TeamDashboard/Timeline/Day/[A-Za-z]*day"'
[ "$(rows b1.json | sed 's/{"kind":"\([^"]*\)".*/\1/' | tr '\n' ' ')" = "TeamCreation GiftingHelpRequest Join " ] ||
  fail "B's rows are not creation, request, join: $(rows b1.json)"
rows b1.json | grep -q '"text":"Ashfordfoundedtheteam."' || fail "no creation sentence: $(rows b1.json)"
rows b1.json | grep -q '"text":"Brookvalejoinedtheteam.Welcome!"\|"text":"SayhellotoBrookvale:newintheteam!"' ||
  fail "no join sentence: $(rows b1.json)"
request=$(rows b1.json | grep '"kind":"GiftingHelpRequest"')
for part in '"text":"Ashfordneedsthisitem.Canyouhelp?"' '"look":"other-help"' '"progress":"0/1"' '"buttons":\["help"\]'; do
  echo "$request" | grep -q "$part" || fail "A's request on B's page lacks $part: $request"
done
# After the help: complete, no button, and the helping coins.
request=$(rows b2.json | grep '"kind":"GiftingHelpRequest"')
for part in '"look":"other-complete"' '"progress":"1/1"' '"buttons":\[\]'; do
  echo "$request" | grep -q "$part" || fail "A's request after B's help lacks $part: $request"
done
[ "$(( $(number b-coins1.json SC) - $(number b-coins0.json SC) ))" = 3 ] || fail "B did not earn 3 coins: $(cat b-coins0.json) $(cat b-coins1.json)"

# A's screen opened on the activity page, A's request claimable and pulsed once.
expect a1-screen.json '"tab":"ActivityTab"'
request=$(rows a1.json | grep '"kind":"GiftingHelpRequest"')
for part in '"look":"own-claimable"' '"progress":"1/1"' '"buttons":\["claim"\]' '"timeSince":null' '"highlights":1'; do
  echo "$request" | grep -q "$part" || fail "A's own request lacks $part: $request"
done
# Claimed: the row is gone, the Tool3 is in the gift box, also after the restart, and the feed thanks B.
rows a2.json | grep -q '"kind":"GiftingHelpRequest"' && fail "the claimed request still shows: $(rows a2.json)"
expect a-save.json '"giftBoxSave":{[^}]*"ItemIDs":\[[^]]*"Tool3"\]'
expect a-save2.json '"giftBoxSave":{[^}]*"ItemIDs":\[[^]]*"Tool3"\]'
expect a3.json '{"kind":"TeamGiftingThankYou","time":"[^"]*","player":"Brookvale"'
exit 0
