# Sourced by run-game.sh in the data folder: the wave-end reminder at the cached wave's end on the local
# clock (give or take the server clock's offset), no cooldown one; a second start keeps the team.
python3 - <<'PY' || fail "wave: $(cat w.json n.json)"
import json, re, sys
from datetime import datetime
wave, notes = json.load(open('w.json'))['wave'], json.load(open('n.json'))
titles = {'The energy wave is over': 'end', 'A new energy wave can start': 'cooldown'}
mine = [n for n in notes['scheduled'] if n['title'] in titles]
if [titles[n['title']] for n in mine] != ['end']:
    print('expected the end reminder alone, got %s' % [n['title'] for n in mine])
    sys.exit(1)
due = datetime.fromisoformat(re.sub(r'(\.\d{6})\d*', r'\1', mine[0]['fireTime'])).timestamp()
if abs(due - wave['end']) > 2:
    print('due %.1f s away from the wave end' % (due - wave['end']))
    sys.exit(1)
PY
printf 'wait 240\ndump-team t.json\nquit\n' > again.txt
run_again again.txt
grep -q 'Foxes' t.json || fail "the team is gone after a restart: $(cat t.json)"
true
