# Sourced by run-game.sh in the data folder: the skipped ad paid nothing, so the bubble stays on slot 30
# and no next bubble-ad time is kept, yet the ad that opened is counted; its unit loads again. The shop's
# flash-sale title carries the ad button for new deals. A second start keeps the save as it was.
[ -s shop.png ] || fail "no shop.png"
has after.json '"shows":\[{"unit":"local/rewardedVideoPopBubble","rewarded":false}\]'
has after.json '"screenOpen":false'
has after.json '"id":"local/rewardedVideoPopBubble","loaded":true'
ad_state() { python3 -c "
import json
ads = json.load(open('$1')).get('adSave') or {}
print(ads.get('impressionCount'), ads.get('nextBubbleAdAvailableTime'))"; }
check_save() {
  case "$(slot "$1" 30)" in *'"itemDataName":"Tool2"'*'"bubble":true'*) ;; *) fail "$1: slot 30 is $(slot "$1" 30), not a bubbled Tool2" ;; esac
  [ "$(ad_state "$1")" = "1 None" ] || fail "$1: impression count and next bubble ad: $(ad_state "$1")"
}
check_save save.json
button='"path": "ShopUIRoot.prefab(Clone)/Content/ShopScrollView/Viewport/Content/Flash Sales Title/FlashSaleRefreshButton'
grep -q "$button" shop.json || fail "no flash-sale ad button in the shop: $(grep -o '"path": "[^"]*Title[^"]*"' shop.json | head)"
restart_and_dump_save again.json
check_save again.json
