#!/usr/bin/env bash
# Two players, one server, through the teams screens: A founds "Foxes" on the create tab (a refused name
# first, the tag "Chatty" from the tags selector) for 100 coins; B finds it with the search, opens its
# popup from the row and joins; both find the team again after a restart.
# usage: search-create.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
"$seeder" "$data/a" tutorial=done teams-tutorials=done level=12 coins=150 || fail "seeding a failed"
"$seeder" "$data/b" tutorial=done teams-tutorials=done level=12 || fail "seeding b failed"
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }

as a sc-a-create sc-a-create.txt
as b sc-b-join sc-b-join.txt
as a sc-a-again sc-again.txt
mv sc-again.json sc-a-again.json
as b sc-b-again sc-again.txt
mv sc-again.json sc-b-again.json

for shot in search name-error create tags results info; do
  [ -s "$shot.png" ] || fail "no screenshot $shot.png"
done
# The screen opens on the search tab with the recommended teams (none yet).
expect sc-a-search.json '"tab":"SearchTab"'
expect sc-a-search.json '"rows":\[\]'
# "Fox$" breaks the characters rule: create off, the rule's text shown after the pause.
expect sc-a-name-error.json '"createInteractable":false'
expect sc-a-name-error.json '"error":"Teams/Name/Characters"'
expect sc-a-name-ok.json '"name":"Foxes"'
expect sc-a-name-ok.json '"createInteractable":true'
expect sc-a-name-ok.json '"error":null'
expect sc-a-name-ok.json '"price":"100"'
expect sc-a-tags.json '"amount":"0/3"'
expect sc-a-tags-picked.json '"amount":"1/3"'
expect sc-a-before-create.json '"tags":\["Chatty"\]'
expect sc-a-before-create.json '"tagsSelector":null'
for line in '"Name":"Foxes"' '"MemberCount":1' '"MembershipStatus":"Leader"'; do
  expect sc-a1.json "$line"
done
expect sc-a1-balances.json '"SC":50'
# Becoming the leader ended the screen.
expect sc-a-after-create.json '"searchAndCreate":null'

expect sc-b-results.json '"rows":\[{"name":"Foxes","members":"1/30","action":"Join","tags":\["Chatty"\]}\]'
expect sc-b-info.json '"information":{"name":"Foxes"'
expect sc-b-info.json '"joinInteractable":true'
for line in '"Name":"Foxes"' '"MemberCount":2' '"MembershipStatus":"Member"'; do
  expect sc-b1.json "$line"
done
expect sc-b-after-join.json '"searchAndCreate":null'
expect sc-b-after-join.json '"information":null'

expect sc-a-again.json '"MembershipStatus":"Leader"'
expect sc-a-again.json '"MemberCount":2'
expect sc-b-again.json '"MembershipStatus":"Member"'
expect sc-b-again.json '"Name":"Foxes"'
exit 0
