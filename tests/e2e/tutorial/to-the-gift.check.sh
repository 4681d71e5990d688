# Sourced by run-game.sh in the data folder. The three tasks were claimed in the tutorial, the second's
# level-up paid its gifts, and the oldest gift (the first task's mystery box) came out at step 15: the
# tutorial saved step 16 and asks for the box to be selected. A second start resumes at step 16, pointing at it.
step() { python3 -c "import json,sys; print(json.load(open(sys.argv[1])).get('tutorialSave', {}).get('TutorialStep', -1))" "$1"; }
[ -s s16.png ] || fail "no screenshot"
[ "$(step s16.json)" = 16 ] || fail "the saved step is $(step s16.json)"
has s16.json '{"TaskID":"TildaRenovates3","CompletionTimes":1}'
has s16.json '"generalSave":{"Level":2'
printf '%s\n' "wait 240" "dump-tree again-tree.json" "dump-save again.json" "quit" > again.txt
run_again again.txt
has again-tree.json '"text":"Tapthemysteryboxtolookatit."'
# The resumed step points at the box it asks for.
has again-tree.json '"path":"MainCanvas/Effects/HandPointer(Clone)"'
! grep -q "no cell holds" "$err" || fail "the resumed step found no box: $(grep 'no cell holds' "$err")"
[ "$(step again.json)" = 16 ] || fail "after a restart the saved step is $(step again.json)"
