#!/usr/bin/env bash
# Two players, one server, through the teams tutorials. A's first idle at level 12 shows the board, the launch
# story and its flow over the fold-out; the teams button it points at opens the teams: the intro popup, the
# search explanation with its example rows, the create explanation on the create tab and, once A has founded
# "Foxes", the leader's explanation with its example members. Five tutorials are then seen, the teaser not,
# and the teams open again without any. B goes the same way, joins "Foxes" and gets the member's
# explanation. After a restart every flag is kept and no tutorial opens.
# usage: tutorials.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
"$seeder" "$data/a" tutorial=done teams-tutorials=new level=12 coins=150 town=Ashford || fail "seeding a failed"
"$seeder" "$data/b" tutorial=done teams-tutorials=new level=12 town=Brookvale || fail "seeding b failed"
start_server "$server"
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }
highlights() { python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["highlights"]))' "$1"; }

as a tut-a-first tut-a-first.txt
as b tut-b-join tut-b-join.txt
as a tut-a-again tut-again.txt
mv tut-again.json tut-a-again.json; mv tut-again-flow.json tut-a-again-flow.json
as b tut-b-again tut-again.txt
mv tut-again.json tut-b-again.json; mv tut-again-flow.json tut-b-again-flow.json

for shot in launch launch-foldout launch-teams-button intro search create-tutorial captain member; do
  [ -s "$shot.png" ] || fail "no screenshot $shot.png"
done
# The launch story over the board, nothing marked yet.
expect tut-a-board.json '"view":"board"'
expect tut-a-launch.json '"running":"launch"'
expect tut-a-launch.json '"hasSeenTeamsLaunchTutorial":false'
# The flow points at the fold-out, then at the teams button, one highlight each.
[ "$(highlights tut-a-flow-foldout.json)" = 1 ] || fail "the fold-out is not highlighted once: $(cat tut-a-flow-foldout.json)"
[ "$(highlights tut-a-flow-teams.json)" = 1 ] || fail "the teams button is not highlighted once: $(cat tut-a-flow-teams.json)"
expect tut-a-flow-teams.json '"tapIndicators":1'
# The teams button opened the teams: the intro first, the launch marked seen.
expect tut-a-intro.json '"running":"intro"'
expect tut-a-intro.json '"hasSeenTeamsLaunchTutorial":true'
expect tut-a-intro.json '"hasSeenTeamsIntroTutorial":false'
# The search explanation with its two example rows, gone after it.
expect tut-a-search.json '"exampleRows":2'
expect tut-a-search-tutorials.json '"running":"search"'
expect tut-a-search-after.json '"exampleRows":0'
expect tut-a-search-done.json '"hasSeenTeamsSearchTutorial":true'
# The create explanation on the create tab.
expect tut-a-create.json '"running":"create"'
expect tut-a-create-flow.json '"running":true'
# "Foxes" founded: the leader's explanation over the example members.
expect tut-a-captain.json '"status":"Leader"'
expect tut-a-captain.json '"exampleRows":2'
expect tut-a-captain-tutorials.json '"running":"management-leader"'
expect tut-a-done.json '"hasSeenTeamsTeaserTutorial":false'
for flag in Launch Intro Search Create Management; do
  expect tut-a-done.json "\"hasSeenTeams${flag}Tutorial\":true"
done
expect tut-a-done.json '"running":null'
expect tut-a-activity.json '"tab":"ActivityTab"'
# Open again: the team's screen at once, no tutorial.
expect tut-a-reopen.json '"running":null'
expect tut-a-reopen-flow.json '"running":false'
expect tut-a-reopen-screen.json '"exampleRows":0'
expect tut-a-reopen-screen.json '"status":"Leader"'
# B: through the same tutorials into "Foxes", then the member's explanation.
expect tut-b-member.json '"status":"Member"'
expect tut-b-member.json '"exampleRows":2'
expect tut-b-member-tutorials.json '"running":"management-member"'
for flag in Launch Intro Search Management; do
  expect tut-b-done.json "\"hasSeenTeams${flag}Tutorial\":true"
done
expect tut-b-done.json '"hasSeenTeamsCreateTutorial":false'
# After a restart every flag is kept and the first idle opens nothing.
for player in a b; do
  expect "tut-$player-again.json" '"running":null'
  for flag in Launch Intro Search Management; do
    expect "tut-$player-again.json" "\"hasSeenTeams${flag}Tutorial\":true"
  done
  expect "tut-$player-again-flow.json" '"running":false'
done
expect tut-a-again.json '"hasSeenTeamsCreateTutorial":true'
exit 0
