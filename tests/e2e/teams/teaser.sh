#!/usr/bin/env bash
# The teams teaser story for a level 9 player, asked for as the teams controller does: the back button leaves
# it up, its continue button ends it and marks it seen; after a restart it stays seen and is not shown again.
# usage: teaser.sh GAME CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" content="$2" data="$3" scripts="$4" seeder="$5"
source "$(dirname "$0")/../sessions.sh"
"$seeder" "$data/prefs" tutorial=done teams-tutorials=new level=9 || fail "seeding failed"
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }

session teaser-first teaser-first.txt
session teaser-again teaser-again.txt

[ -s teaser.png ] || fail "no screenshot teaser.png"
expect teaser-shown.json '"running":"teaser"'
expect teaser-shown.json '"hasSeenTeamsTeaserTutorial":false'
expect teaser-back.json '"running":"teaser"'
expect teaser-done.json '"running":null'
expect teaser-done.json '"hasSeenTeamsTeaserTutorial":true'
expect teaser-kept.json '"hasSeenTeamsTeaserTutorial":true'
expect teaser-kept.json '"running":null'
exit 0
