# Sourced by run-game.sh in the data folder: the watched ad drew a new set of flash sales and the save
# holds the day's flash-sale counter at one ad; a second start keeps it.
[ -s redrawn.png ] || fail "no redrawn.png"
flash_units() { python3 -c "
import json
live = json.load(open('$1'))['live']
print([u['shopDataName'] for s in live if s['Id'] == 'Flash Sales' for u in s['units']])"; }
[ "$(flash_units after.json | tr ',' '\n' | wc -l)" = 6 ] || fail "not six flash-sale units: $(flash_units after.json)"
[ "$(flash_units before.json)" != "$(flash_units after.json)" ] || fail "the flash sales were not drawn anew: $(flash_units after.json)"
counter() { python3 -c "
import json
ads = json.load(open('$1')).get('adSave') or {}
print([(c.get('Type'), c.get('Amount'), c.get('IntervalHours')) for c in ads.get('adLimits', []) if c.get('Type') == 1])"; }
[ "$(counter s.json)" = "[(1, 1, 24)]" ] || fail "the flash-sale counter: $(counter s.json)"
restart_and_dump_save again.json
[ "$(counter again.json)" = "[(1, 1, 24)]" ] || fail "after a restart the flash-sale counter: $(counter again.json)"
