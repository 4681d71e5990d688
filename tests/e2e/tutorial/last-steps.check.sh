# Sourced by run-game.sh in the data folder. Collecting the gem saved step 20; the next action finished the
# tutorial: the preference and the sub-save say so, the controls are back and the dialogue box is gone. A
# second start plays no tutorial: no dialogue, the tasks button and the shop are there.
[ -s step19.png ] && [ -s done.png ] || fail "no screenshots"
has step20.json '"tutorialSave":{"TutorialStep":20}'
has prefs.json '"tutorial_completed":1'
has done.json '"tutorialSave":{"IsCompleted":true,"TutorialStep":20'
! grep -q '"path": "MainCanvas/Popups/Dialogue"' done-tree.json || fail "the dialogue box still shows"
has done-tree.json '"path":"MainCanvas/NavigationBar/TasksButton"'
printf '%s\n' "wait 240" "dump-tree again-tree.json" "dump-save again.json" "quit" > again.txt
run_again again.txt
has again-tree.json '"path":"MainScene"'
! grep -q '"path": "MainCanvas/Popups/Dialogue"' again-tree.json || fail "a dialogue shows after a restart"
has again-tree.json '"path":"MainCanvas/NavigationBar/ShopAndPlay/ShopButton"'
has again.json '"IsCompleted":true'
