#!/usr/bin/env bash
# The game is killed (SIGKILL) while its quit upload waits for the server's answer, and the server stores
# that write afterwards: the acknowledgement is lost. The next start finds its upload refused as stale,
# recognises the cloud copy as its own last write, and comes up in the main scene without the selector.
# usage: killed-during-quit-upload.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
# A first start with the first-time tutorial already done, so the merge is the player's own.
"$seeder" "$data/prefs" tutorial=done || fail "seeding failed"
# The conflict is expected: the game's client logs every refused request.
allowed='version check failed|NakamaTWDebugLogger\.ErrorFormat'

start_server "$server"
session first one-session.txt --server "$server_url"

"$exe" --headless --data-dir "$data/prefs" --script "$scripts/ready-then-quit.txt" --server "$server_url" \
  2> "$data/killed.err" &
game=$!
wait_for ready.json ''
kill -STOP "$server_pid"
wait_for killed.err 'Quit: waiting'
kill -KILL "$game"
wait "$game" 2>/dev/null
kill -CONT "$server_pid"
sleep 1

session after one-session.txt --server "$server_url"
grep -q '"name": "SaveSelectorUIRoot' tree.json && fail "the save selector opened"
grep -q 'the one this device last uploaded' after.err || fail "the start met no lost acknowledgement"
slot session.json 21 | grep -q '"itemDataName":"Tool2"' || fail "slot 21: $(slot session.json 21)"
exit 0
