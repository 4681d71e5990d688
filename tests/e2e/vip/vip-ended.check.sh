# Sourced by run-game.sh in the data folder. The end popup was marked seen, nothing of the pass is left
# open, and a second start shows neither the end popup nor the advertisement.
python3 - <<'PY' || fail "the end popup is not marked seen: $(cat save.json)"
import json, sys
sys.exit(0 if json.load(open('save.json'))['vipSave'].get('hasSeenEndUI') is True else 1)
PY
has vip.json '"active":false'
has vip.json '"blockAdShowing":true'
has vip.json '"vipStatus":"False"'
grep -q 'VIPAdvertisementUIRoot\|VIPInfoPurchaseUIRoot\|VIPEndedUIRoot' tree.json && fail "a VIP screen is still open"
[ -s vip-ended.png ] || fail "no vip-ended.png"
printf 'wait 360\ndump-tree again.json\nquit\n' > again.txt
run_again again.txt
grep -q 'VIPEndedUIRoot\|VIPAdvertisementUIRoot' again.json && fail "a VIP popup opened on the second start"
true
