# Sourced by run-game.sh in the data folder: all six placements of the desktop were loaded before the tap;
# the watched ad popped the bubble on slot 30, counted one ad and put the next bubble ad ten minutes
# ahead, and its unit loaded again after the close. A second start keeps the save as it was.
for png in offer.png ad.png earned.png popped.png; do [ -s "$png" ] || fail "no $png"; done
units_loaded() { python3 -c "
import json
units = json.load(open('$1'))['units']
print(sorted(u['id'] for u in units if u['loaded'] and u['id'].startswith('local/')))"; }
all="['local/rewardedVideoEnergyFill', 'local/rewardedVideoFlashSaleRefresh', 'local/rewardedVideoPopBubble', 'local/rewardedVideoShipmentRefresh', 'local/rewardedVideoSpawnerRefill', 'local/rewardedVideoTeamsGiftingTimeSkip']"
[ "$(units_loaded loaded.json)" = "$all" ] || fail "loaded at start: $(units_loaded loaded.json)"
[ "$(units_loaded after.json)" = "$all" ] || fail "loaded after the ad: $(units_loaded after.json)"
has after.json '"shows":\[{"unit":"local/rewardedVideoPopBubble","rewarded":true}\]'
has after.json '"screenOpen":false'
# The impression count and how many seconds from now the next bubble ad may come (the save keeps ticks).
ad_state() { python3 - "$1" <<'PY'
import json, sys, time
ads = json.load(open(sys.argv[1])).get('adSave') or {}
next_time = ads.get('nextBubbleAdAvailableTime')
ahead = 'none' if next_time is None else round(next_time / 1e7 - (time.time() + 62135596800))
print(ads.get('impressionCount'), ahead)
PY
}
check_save() {
  [ "$(slot "$1" 30)" = '{"itemDataName":"Tool2"}' ] || fail "$1: slot 30 is $(slot "$1" 30), not a free Tool2"
  set -- "$1" $(ad_state "$1")
  [ "$2" = 1 ] || fail "$1: impressionCount $2, not 1"
  [ "$3" != none ] && [ "$3" -gt 540 ] && [ "$3" -le 600 ] || fail "$1: the next bubble ad is $3 s ahead, not 600"
}
check_save save.json
restart_and_dump_save again.json
check_save again.json
