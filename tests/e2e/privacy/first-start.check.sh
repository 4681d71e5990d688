# Sourced by run-game.sh in the data folder: no consent before the tap, version 2 after it, the notice and the
# tracking explanation each reported as opened and answered, and a second start on this device shows no
# notice.
for shot in privacy att; do [ -s "$shot.png" ] || fail "no $shot.png"; done
if grep -q '"gdprcompliance"' before.json; then fail "consent stored before the tap: $(cat before.json)"; fi
has after.json '"gdprcompliance":2'
grep -q '"path": *"GDPRUIRoot(Clone)/Content/Notice"' notice.json || fail "the notice has no text"
if grep -q '"path": *"AppTrackingAuthorizationUIRoot' after-att.json; then fail "the explanation stayed up"; fi
for action in '"privacy_notice"' '"att_game"'; do grep -q "$action" analytics.json || fail "no $action event"; done
actions=$(python3 -c "
import json, sys
records = json.load(open(sys.argv[1]))
seen = []
for record in records:
    values = {p['name']: p['value'] for p in record.get('parameters', [])}
    if values.get('category') in ('privacy_notice', 'att_game'):
        seen.append(values['category'] + ' ' + str(values.get('action')))
print(','.join(seen))" analytics.json)
[ "$actions" = "privacy_notice open,privacy_notice accept,att_game open,att_game continue" ] ||
  fail "the notice's and the explanation's events: $actions"
run_again <(printf 'wait 720\nexpect-node MainCanvas/SceneScripts\ndump-tree again.json\ndump-prefs again-prefs.json\nquit\n')
if grep -q '"path": *"GDPRUIRoot' again.json; then fail "the notice showed again"; fi
has again-prefs.json '"gdprcompliance":2'
