# Sourced by run-game.sh in the data folder. The positive path: the flow counted once and completed, one
# store request and one launch, and a restart shows no mood check.
python3 - <<'PY' || fail "the review record is not counted and completed: $(cat s.json)"
import json, sys
r = json.load(open('s.json')).get('inAppReviewSave', {})
sys.exit(0 if r.get('flowDisplayCount') == 1 and r.get('isCompleted') is True else 1)
PY
has r.json '"requests":1,"launches":1'
has r.json '"blocker":"flowiscompleted"'
has r.json '"cardOpen":false'
for png in mood.png rate.png card.png; do [ -s "$png" ] || fail "no $png"; done
printf 'wait 240\nstart-task BramBakes3\naccept-chain BramBakes\ncomplete-task BramBakes3\nwait 200\ndump-tree again.json\nquit\n' > again.txt
run_again again.txt
grep -q 'InAppReviewMoodCheckUIRoot' again.json && fail "the mood check came again"
true
