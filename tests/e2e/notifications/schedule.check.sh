# Sourced by run-game.sh in the data folder: the channel and cloud messaging at the start, the one reminder
# scheduled with its badge while away, shown when due, and nothing left after the return.
content="$(dirname "$exe")/../content"
[ -f "$content/build-info.json" ] || content="$(dirname "$exe")/content"
python3 - "$content/build-info.json" <<'PY' || fail "notifications: $(cat start.json away.json shown.json back.json)"
import json, sys
try:
    build_type = json.load(open(sys.argv[1])).get('BuildType')
except OSError:
    build_type = None
start, away, shown, back = (json.load(open(f)) for f in ('start.json', 'away.json', 'shown.json', 'back.json'))

def check(condition, what):
    if not condition:
        print(what)
        sys.exit(1)

check([c['id'] for c in start['channels']] == ['Default'], 'the game registers the "Default" channel')
check(start['manager']['inForeground'] is True, 'the manager starts in the front')
check(start['cloudMessaging']['registered'] and start['cloudMessaging']['hasToken'], 'cloud messaging has a token')
expected_topics = ['/topics/android-' + build_type.lower()] if build_type else []
check(start['cloudMessaging']['topics'] == expected_topics, 'topics %s' % start['cloudMessaging']['topics'])
check('token' not in json.dumps(start['cloudMessaging']).replace('hasToken', ''), 'no token text in the dump')

# The game's own reminders (energy full again, for one) come after it.
titles = [n['title'] for n in away['scheduled']]
check(titles[:1] == ['Come back'] and 'Soon' not in titles, 'the later reminder first, the 1 s one dropped: %s' % titles)
check(away['scheduled'][0]['number'] == 1 and away['scheduled'][0]['body'] == 'Energy is full', 'badge 1')
check(away['scheduled'][0]['channel'] == 'Default', 'in the default channel')
check(away['manager']['inForeground'] is False and away['manager']['pending'] == [], 'the manager is away')
check(away['file'] == {'exists': True, 'version': 0, 'count': 0}, 'the file holds no entry: %s' % away['file'])

check([n['title'] for n in shown['displayed']] == ['Come back'], 'shown when due')
check('Come back' not in [n['title'] for n in shown['scheduled']], 'no longer scheduled once shown')
check(back['scheduled'] == [] and back['displayed'] == [], 'nothing left after the return')
check(back['manager']['inForeground'] is True, 'back in the front')
PY
[ -f prefs/local-notifications.json ] || fail "the notifications facility keeps no file"
# A second start finds the cleared facility and an empty notifications file.
printf 'wait 240\ndump-notifications again.json\nquit\n' > again.txt
run_again again.txt
has again.json '"scheduled":\[\],"displayed":\[\]'
has again.json '"file":{"exists":true,"version":0,"count":0}'
true
