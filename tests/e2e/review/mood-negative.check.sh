# Sourced by run-game.sh in the data folder. The feedback path: counted once, a long cooldown, no request.
python3 - <<'PY' || fail "no long cooldown: $(cat s.json)"
import json, sys
r = json.load(open('s.json')).get('inAppReviewSave', {})
sys.exit(0 if r.get('flowDisplayCount') == 1 and r.get('cooldownType') == 1 and not r.get('isCompleted') else 1)
PY
has r.json '"blocker":"oncooldown","requests":0,"launches":0'
[ -s feedback.png ] || fail "no feedback.png"
