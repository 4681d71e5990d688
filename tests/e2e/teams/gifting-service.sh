#!/usr/bin/env bash
# Two players, one server: gifting through the server calls. A founds "Foxes" and asks for a Tool3 that one
# help completes; B joins, sees it and helps, and a second help is refused; A claims it, it is gone, and the
# team feed thanks B.
# usage: gifting-service.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
"$seeder" "$data/a" tutorial=done teams-tutorials=done level=12 coins=150 town=Ashford || fail "seeding a failed"
"$seeder" "$data/b" tutorial=done teams-tutorials=done level=12 town=Brookvale || fail "seeding b failed"
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }
requests() { compact "$1" | sed -n 's/.*"requests":\(\[[^]]*\]\|\[\]\|null\).*/\1/p'; }

as a gift-a-ask gift-a-ask.txt
# The second help is refused by the server, which the game logs.
allowed='already helped|ErrorFormat' as b gift-b-give gift-b-give.txt
as a gift-a-claim gift-a-claim.txt
as a gift-a-feed gift-a-feed.txt

grep -q 'team-create: ok' gift-a-ask.err || fail "team-create did not report ok: $(cat gift-a-ask.err)"
grep -q 'gifting ask: ok' gift-a-ask.err || fail "the ask did not report ok: $(cat gift-a-ask.err)"
grep -q 'team-join: ok' gift-b-give.err || fail "team-join did not report ok: $(cat gift-b-give.err)"
[ "$(grep -c 'gifting give: ok' gift-b-give.err)" = 1 ] || fail "the first help is not ok: $(cat gift-b-give.err)"
grep -q 'gifting give: failed' gift-b-give.err || fail "the second help was not refused: $(cat gift-b-give.err)"
grep -q 'gifting claim: ok' gift-a-claim.err || fail "the claim did not report ok: $(cat gift-a-claim.err)"

# A's request: one, 0 of 1, decaying a day after its time.
a_id=$(compact a1.json | sed -n 's/.*"requester":"\([^"]*\)".*/\1/p')
[ -n "$a_id" ] || fail "a1.json has no request: $(cat a1.json)"
expect a1.json '"item":"Tool3","helpsRequired":1'
expect a1.json '"helpers":\[\],"complete":false'
[ "$(compact a1.json | grep -o '"requester"' | wc -l)" = 1 ] || fail "a1.json has more than one request"
asked=$(compact a1.json | sed -n 's/.*"time":"\([^"]*\)","decay":"\([^"]*\)".*/\1 \2/p')
read -r asked_at decays_at <<< "$asked"
[ "$(( $(date -ud "$decays_at" +%s) - $(date -ud "$asked_at" +%s) ))" = 86400 ] \
  || fail "the request does not decay a day after its time: $asked"
expect a1.json '"config":{"isEnabled":true,"isSkipCooldownWithAdsEnabled":true,"helpCooldownTimeSeconds":28800,"skipCooldownGemAmount":100,"helpDecayTimeSeconds":86400,"helpingCoinsReward":3}'

# B sees A's request, then is its helper and it is complete; the refused help changed nothing.
expect b1.json "\"requester\":\"$a_id\",\"item\":\"Tool3\""
b_id=$(compact b2.json | sed -n 's/.*"helpers":\[{"userId":"\([^"]*\)".*/\1/p')
[ -n "$b_id" ] && [ "$b_id" != "$a_id" ] || fail "B is not the helper in b2.json: $(cat b2.json)"
expect b2.json '"complete":true'
[ "$(requests b2.json)" = "$(requests b3.json)" ] || fail "the refused help changed the requests: $(cat b3.json)"

# A's claim took the request away; the feed thanks B by town name.
expect a2.json '"requests":\[\]'
expect a-feed.json '"kind":"TeamGiftingThankYou","time":"[^"]*","player":"Brookvale"'

for call in team-gifting-ask-help team-gifting-give-help team-gifting-get-requests team-gifting-claim-request; do
  grep -q "POST /v2/rpc/$call " "$data/server.err" || fail "the server never answered $call"
done
exit 0
