# Sourced by run-game.sh in the data folder. The prompt was counted once and the box closed; a second start
# brings back the main scene with the count, and the collected cell stays empty.
count() { python3 -c "import json,sys; print(json.load(open(sys.argv[1])).get('tutorialSave', {}).get('LowLevelCollectionTutorialPromptCount', 0))" "$1"; }
[ -s prompt.png ] || fail "no prompt.png"
! grep -q '"path": "MainCanvas/Popups/Dialogue"' closed.json || fail "the dialogue box is still open after the tap"
[ "$(count save.json)" = 1 ] || fail "prompts counted: $(count save.json)"
printf '%s\n' "wait 240" "expect-node Board0/Tile_21" "dump-save again.json" "quit" > again.txt
run_again again.txt
[ "$(count again.json)" = 1 ] || fail "after a restart the count is $(count again.json)"
[ -z "$(slot again.json 21 | grep Gems1)" ] || fail "the collected gem came back: $(slot again.json 21)"
