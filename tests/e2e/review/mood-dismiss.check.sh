# Sourced by run-game.sh in the data folder. Dismissed: counted once, a short cooldown from about now.
python3 - <<'PY' || fail "no short cooldown from now: $(cat s.json)"
import json, sys, datetime
r = json.load(open('s.json')).get('inAppReviewSave', {})
seen = r.get('flowLastSeen')
if isinstance(seen, int):
    seen = datetime.datetime(1, 1, 1, tzinfo=datetime.timezone.utc) + datetime.timedelta(microseconds=seen // 10)
else:
    seen = datetime.datetime.fromisoformat(str(seen).replace('Z', '+00:00'))
age = abs((datetime.datetime.now(datetime.timezone.utc) - seen).total_seconds())
sys.exit(0 if r.get('flowDisplayCount') == 1 and r.get('cooldownType', 0) == 0 and age < 600 else 1)
PY
has r.json '"blocker":"oncooldown"'
has r.json '"requests":0'
