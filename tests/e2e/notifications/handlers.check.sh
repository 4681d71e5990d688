# Sourced by run-game.sh in the data folder: at the focus loss the chest in 600 s, energy full in 20 min and
# both retention reminders, numbered by their time, none for generators or shipments; nothing after the
# return; a second start finds the chest still opening.
python3 - <<'PY' || fail "handlers: $(cat away.json back.json)"
import json, sys
import re
from datetime import datetime
away, back = json.load(open('away.json')), json.load(open('back.json'))

def check(condition, what):
    if not condition:
        print(what)
        sys.exit(1)

scheduled = away['scheduled']
check([n['title'] for n in scheduled] == ['Your chest is open', 'Your energy is full!', 'Quillmoor misses you',
                                          'The town is waiting'], 'titles %s' % [n['title'] for n in scheduled])
check([n['number'] for n in scheduled] == [1, 2, 3, 4], 'numbered by time')
times = [datetime.fromisoformat(re.sub(r'(\.\d{6})\d*', r'\1', n['fireTime'])) for n in scheduled]
first = times[0]
minutes = [(t - first).total_seconds() / 60 for t in times]
# The chest ends 600 s after its tap, energy refills 10 x 2 min after the focus loss (some 40 frames later).
check(9 < minutes[1] < 11, 'energy full %.1f min after the chest' % minutes[1])
check(abs(minutes[3] - minutes[2] - 48 * 60) < 1, 'the retention reminders 48 h apart')
check(back['scheduled'] == [] and back['displayed'] == [], 'nothing left after the return')
again = [n['title'] for n in json.load(open('restarted.json'))['scheduled']]
check(sorted(again) == sorted(n['title'] for n in scheduled), 'after a restart each once: %s' % again)
PY
restart_and_dump_save s.json
python3 -c "import json,sys; sys.exit(0 if json.load(open('s.json'))['boardSave']['BoardItems'][30].get('opened') else 1)" ||
  fail "the chest is no longer opening: $(slot s.json 30)"
true
