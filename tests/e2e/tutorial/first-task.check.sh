# Sourced by run-game.sh in the data folder. The town view pointed at the first card's claim and saved no
# new step; the claim saved step 7, completed the first task and brought the board back with step 7's text.
# A second start resumes at step 7.
step() { python3 -c "import json,sys; print(json.load(open(sys.argv[1])).get('tutorialSave', {}).get('TutorialStep', -1))" "$1"; }
has screen6.json '"cards":\[{"id":"TildaRenovates1","state":"Active"'
[ -s step6.png ] && [ -s step7.png ] || fail "no screenshots"
[ "$(step step7.json)" = 7 ] || fail "after the claim the saved step is $(step step7.json)"
has step7.json '{"TaskID":"TildaRenovates1","CompletionTimes":1}'
has main7.json '"view":"board"'
printf '%s\n' "wait 240" "dump-tree again-tree.json" "dump-save again.json" "quit" > again.txt
run_again again.txt
has again-tree.json '"text":"Tapthetoolboxforanothertool."'
[ "$(step again.json)" = 7 ] || fail "after a restart the saved step is $(step again.json)"
