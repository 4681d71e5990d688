# Sourced by run-game.sh in the data folder: the bar sits where the main screen puts it, the merge left a
# level-2 hammer on slot 21, and a second start shows it on the board and in the bar again.
grep -q '"path": *"MainCanvas/InfoPresenter/ItemInfo"' tree.json || fail "no bar at MainCanvas/InfoPresenter/ItemInfo"
[ -s info-bar.png ] || fail "no screenshot of the bar"
slot after-merge.json 21 | grep -q '"itemDataName":"Tool2"' || fail "slot 21: $(slot after-merge.json 21)"
cat > again.txt <<'SCRIPT'
wait 120
expect-node MainCanvas/BoardsCollectionView
tap 400 990
wait 20
expect-text MainCanvas/InfoPresenter/ItemInfo/Title Hammer Level 2
quit
SCRIPT
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2>> "$err" || fail "second start: $(tail -5 "$err")"
