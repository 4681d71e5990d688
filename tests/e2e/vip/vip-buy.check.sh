# Sourced by run-game.sh in the data folder. Before: on, unlocked at level 7, for sale, no pass, 140 gems
# a week. After: a pass of seven days, saved with its start and settings and the same expiry in the public
# profile; the cancelled purchase leaves the expiry alone, and a second start still has the pass.
has before.json '"featureEnabled":true,"featureUnlocked":true,"purchaseAllowed":true,"active":false,'
has before.json '"gemsTotal":140'
has after.json '"active":true'
has after.json '"DurationInSeconds":604800'
grep -q 'vip-buy: Success' "$err" || fail "no vip-buy: Success in the log"
grep -q 'vip-buy: Failure' "$err" || fail "the cancelled purchase is not logged"
python3 - <<'PY' || fail "the pass does not run seven days from its start: $(cat after.json)"
import json, datetime, sys
d = json.load(open('after.json'))
parse = lambda t: datetime.datetime.fromisoformat(t.replace('Z', '+00:00'))
start, expiry = parse(d['startTime']), parse(d['expiryTime'])
sys.exit(0 if expiry - start == datetime.timedelta(days=7) else 1)
PY
python3 - <<'PY' || fail "the save does not hold the pass: $(cat save.json)"
import json, sys
s = json.load(open('save.json'))
vip = s['vipSave']
ok = 'startTime' in vip and 'expiryTime' in vip and vip['activeConfig']['DurationInSeconds'] == 604800
ok = ok and s['playerProfileSave']['publicProfile']['vipExpiryTime'] == vip['expiryTime']
sys.exit(0 if ok else 1)
PY
[ -s cancelled.png ] || fail "no cancelled.png"
expiry=$(python3 -c "import json; print(json.load(open('after.json'))['expiryTime'])")
has cancelled.json "\"expiryTime\":\"$expiry\""
printf 'wait 240\ndump-vip again.json\nquit\n' > again.txt
run_again again.txt
has again.json '"active":true'
has again.json "\"expiryTime\":\"$expiry\""
