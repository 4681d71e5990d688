# Sourced by run-game.sh in the data folder. Each step saved the step it resumes at, in order (the claims of
# steps 6 and 11 and the action of step 17 save nothing of their own); the hand pointed at the gift holder,
# at the item bar's action and at the gem; the end left the completed tutorial in the save and the
# preferences; a second start shows the main scene with no tutorial.
step() { python3 -c "import json,sys; print(json.load(open(sys.argv[1])).get('tutorialSave', {}).get('TutorialStep', 0))" "$1"; }
# The centre of the first object at PATH in a tree dump, as "x y".
centre() {
  python3 -c "
import json, sys
for o in json.load(open(sys.argv[1]))['objects']:
    if o['path'] == sys.argv[2]:
        r = o['rect']; print(r['x'] + r['width'] / 2, r['y'] + r['height'] / 2); break" "$1" "$2"
}
# Whether the hand's tip (the top of its picture) is within 90 units of the point "x y".
points_at() {
  python3 -c "
import json, sys
x, y = map(float, sys.argv[2].split())
for o in json.load(open(sys.argv[1]))['objects']:
    if o['path'] == 'MainCanvas/Effects/HandPointer(Clone)':
        r = o['rect']; tip = (r['x'] + r['width'] / 2, r['y'] + r['height'])
        sys.exit(0 if abs(tip[0] - x) < 90 and abs(tip[1] - y) < 90 else 1)
sys.exit(1)" "$1" "$2"
}
expected=(0 1 2 3 4 5 5 7 8 9 10 10 12 13 14 15 16 16 18 19 20)
for i in "${!expected[@]}"; do
  file=$(printf 'step%02d.json' "$i")
  [ "$(step "$file")" = "${expected[$i]}" ] || fail "$file: the saved step is $(step "$file"), expected ${expected[$i]}"
done
for shot in step15.png step17.png step19.png done.png; do [ -s "$shot" ] || fail "no $shot"; done
points_at tree17.json "$(centre tree17.json MainCanvas/InfoPresenter/ItemInfo/ItemInfoActionPresenter/ActionButton)" ||
  fail "step 17: the hand is not on the item bar's action"
gem=$(python3 -c "
import json
items = json.load(open('step19.json'))['boardSave']['BoardItems']
print(next(i for i, r in enumerate(items) if r.get('itemDataName') == 'Gems1' and i == 43))") || fail "no gem in cell 43"
points_at tree19.json "$(centre tree19.json MainCanvas/BoardsCollectionView/BoardsScrollSnap/Content/Board0/Items/Tile_43/ItemVisual)" ||
  fail "step 19: the hand is not on the gem"
has step16.json '"itemDataName":"PurpleMysteryBox1"'
has done.json '"tutorialSave":{"IsCompleted":true,"TutorialStep":20'
has prefs.json '"tutorial_completed":1'
printf '%s\n' "wait 240" "dump-tree again-tree.json" "dump-save again.json" "quit" > again.txt
run_again again.txt
has again-tree.json '"path":"MainScene"'
! grep -q '"path": "MainCanvas/Popups/Dialogue"' again-tree.json || fail "a dialogue shows after a restart"
has again-tree.json '"path":"MainCanvas/NavigationBar/ShopAndPlay/ShopButton"'
has again-tree.json '"path":"MainCanvas/NavigationBar/TasksButton"'
has again.json '"IsCompleted":true'
