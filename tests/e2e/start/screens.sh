#!/usr/bin/env bash
# Each screen that can open during the start, in the situation that opens it: shown above the splash and
# answered through its button.
# usage: screens.sh SCENARIO GAME SERVER SEEDER CLOUD_SEEDER CONTENT DATA_DIR SCRIPTS_DIR
#   server-down       no server at the start, then one: connection failure, retried, main scene
#   version-mismatch  the cloud save comes from version 9.0.0
#   forced-update     the remote configuration requires an update
#   choose-local      two diverged saves (level 2 here, 7 in the cloud); the player keeps this device's
#   choose-remote     the same; the player takes the cloud's
scenario="$1" exe="$2" server="$3" seeder="$4" cloud="$5" content="$6" data="$7" scripts="$8"
source "$(dirname "$0")/../sessions.sh"
# The start's refused upload and the unreachable server are what these runs are about.
allowed='version check failed|could not be reached|NakamaTWDebugLogger\.ErrorFormat'

# A returning player whose last session uploaded its save, and another device that wrote over it.
diverge() {
  "$seeder" "$data/prefs" level=2 21=Tool1 22=Tool1 || exit 1
  session played main-scene.txt
  "$cloud" "$data/prefs" "$@" || exit 1
}

case "$scenario" in
  server-down)
    start_server "$server"
    kill "$server_pid"; wait "$server_pid" 2>/dev/null
    accept_privacy_notice "$data/prefs"
    "$exe" --headless --data-dir "$data/prefs" --script "$scripts/server-down.txt" --server "$server_url" \
      2> "$data/down.err" &
    game=$!
    wait_for retried.json '' 60
    start_server "$server" "$server_port"
    wait "$game" || { cat down.err; fail "exit code of the game"; }
    [ "$(grep -c 'could not be reached' down.err)" -ge 2 ] || fail "OK did not retry"
    [ -s connection-failure.png ] || fail "no screenshot"
    ;;
  version-mismatch)
    diverge version=9.0.0
    session mismatch version-mismatch.txt
    grep -q '"name": "MainCanvas"' after-update.json && fail "the game went on behind the screen"
    grep -q 'OpenURL' mismatch.err || fail "the update button opened nothing"
    ;;
  forced-update)
    mkdir -p forced-content
    cp -rL "$content/." forced-content/
    printf '{"forceUpdateRequired": true, "forceUpdateStoreUrl": "https://store.example/quillmoor"}\n' \
      > forced-content/remote-config.json
    QUILL_CONTENT_DIR="$data/forced-content" session forced forced-update.txt
    grep -q 'OpenURL: https://store.example/quillmoor' forced.err || fail "the store page was not opened"
    ;;
  choose-local | choose-remote)
    diverge level=7
    session chosen "$scenario.txt"
    if [ "$scenario" = choose-local ]; then
      # Both cards say what each of their values is.
      for caption in Level Town Gems Coins "Last saved"; do
        [ "$(grep -c "\"text\": \"$caption\"" selector.json)" = 2 ] || fail "the caption $caption is not on both cards"
      done
    fi
    want=2; [ "$scenario" = choose-remote ] && want=7
    [ "$(number chosen.json Level)" = "$want" ] || fail "level after the choice: $(number chosen.json Level)"
    # The choice stays: the next start comes straight to the main scene with it.
    session again main-scene.txt
    grep -q '"name": "SaveSelectorUIRoot' tree.json && fail "the selector came back"
    [ "$(number session.json Level)" = "$want" ] || fail "level on the next start: $(number session.json Level)"
    ;;
  *) fail "unknown scenario $scenario" ;;
esac
exit 0
