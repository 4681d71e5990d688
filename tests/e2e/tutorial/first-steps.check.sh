# Sourced by run-game.sh in the data folder. Step 0 shows its pointer, text and hint; the first merge saves step 1
# with the merged tool box on cell 34; the generator's spawn saves step 4. A second start resumes at step 4
# with its text, the board as it was.
step() { python3 -c "import json,sys; print(json.load(open(sys.argv[1])).get('tutorialSave', {}).get('TutorialStep', -1))" "$1"; }
[ -s step0.png ] || fail "no step0.png"
has step0.json '"path":"MainCanvas/Effects/HandPointer(Clone)"'
has step0.json '"text":"Dragatoolboxontotheotheronetomergethem!"'
# The merge hint glows on the two tool boxes the step names, not on a pair the step leaves untouchable.
glows=$(python3 -c "
import json
print(' '.join(sorted(o['path'].split('/')[-3] for o in json.load(open('step0.json'))['objects']
                      if o['path'].startswith('MainCanvas/') and o['path'].endswith('/ItemVisual/MergeHintGlow'))))")
[ "$glows" = "Tile_25 Tile_34" ] || fail "step 0's merge hint glows on: $glows"
[ "$(step step1.json)" = 1 ] || fail "after the first merge the saved step is $(step step1.json)"
slot step1.json 34 | grep -q '"itemDataName":"ToolBox2"' || fail "slot 34: $(slot step1.json 34)"
[ "$(step step4.json)" = 4 ] || fail "after the spawn the saved step is $(step step4.json)"
slot step4.json 35 | grep -q '"itemDataName":"ToolBox4"' || fail "slot 35: $(slot step4.json 35)"
slot step4.json 34 | grep -q '"itemDataName":"Tool1"' || fail "slot 34: $(slot step4.json 34)"
! grep -q "is not in the scene" "$err" || fail "a tutorial control is missing: $(grep 'is not in the scene' "$err")"
printf '%s\n' "wait 240" "dump-tree again-tree.json" "dump-save again.json" "quit" > again.txt
run_again again.txt
has again-tree.json '"path":"MainScene"'
has again-tree.json '"text":"Mergethetwotoolsintoabetterone."'
[ "$(step again.json)" = 4 ] || fail "after a restart the saved step is $(step again.json)"
slot again.json 35 | grep -q '"itemDataName":"ToolBox4"' || fail "slot 35 after a restart: $(slot again.json 35)"
