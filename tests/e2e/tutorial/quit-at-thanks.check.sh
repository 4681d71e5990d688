# Sourced by run-game.sh in the data folder. A quit at the thank-you popup of step 6's claim leaves the
# tutorial at step 5 and the first task uncompleted, together. The next start resumes at step 5; the tasks
# button brings step 6's text with the first task still claimable, and claiming it now saves step 7 with the
# task completed.
step() { python3 -c "import json,sys; print(json.load(open(sys.argv[1])).get('tutorialSave', {}).get('TutorialStep', 0))" "$1"; }
has thanks.json '"popups":\["TaskCompletion"\]'
[ -s thanks.png ] || fail "no screenshot"
[ "$(step thanks-save.json)" = 5 ] || fail "at the thank-you popup the saved step is $(step thanks-save.json)"
! compact thanks-save.json | grep -q '"TaskID":"TildaRenovates1","CompletionTimes"' || fail "completed before the tap"
cat > again.txt <<'SCRIPT'
wait 720
expect-node MainCanvas/SceneScripts
dump-save resumed.json
dump-tree resumed-tree.json
tap-node MainCanvas/NavigationBar/TasksButton
wait 120
dump-tree town-tree.json
dump-task-screen town.json
screenshot step6-again.png
tap-node MainCanvas/MetaView/MapView/TaskList/Viewport/Content/Task_TildaRenovates1/ClaimButton
wait 330
tap 540 960
wait 180
tap 540 960
wait 5
tap 540 960
wait 120
dump-save claimed.json
dump-tree claimed-tree.json
quit
SCRIPT
run_again again.txt
[ "$(step resumed.json)" = 5 ] || fail "the start resumed at $(step resumed.json)"
has resumed-tree.json '"text":"Tildaneedsthattool.Openthetasks!"'
has town-tree.json '"text":"ClaimthetasktohandTildahertool."'
has town.json '"cards":\[{"id":"TildaRenovates1","state":"Active","level":"1","progress":"[^"]*","claimInteractable":true'
[ -s step6-again.png ] || fail "no screenshot of the second claim"
[ "$(step claimed.json)" = 7 ] || fail "after the claim the saved step is $(step claimed.json)"
has claimed.json '{"TaskID":"TildaRenovates1","CompletionTimes":1}'
has claimed-tree.json '"text":"Tapthetoolboxforanothertool."'
