# Sourced by run-game.sh in the data folder. The advert and the shop card show the first bundle's
# contents and price; closing the advert at idle records the display time, the badge's advert records
# none; buying it pays 500 coins and 50 gems, marks it bought and clears the display time; a second start
# keeps both and opens no advert while the next bundle waits.
for png in bundle-advert.png bundle-card.png bundle-advert-badge.png bundle-collect.png; do
  [ -s "$png" ] || fail "no $png"
done
text_of() { grep -A14 "\"path\": \"$2\"" "$1" | grep -o '"text": "[^"]*"' | head -1; }
advert() { text_of advert.json "BundleAdvertisementUIRoot.prefab(Clone)/Content/$1"; }
card() { text_of card.json "ShopUIRoot.prefab(Clone)/Content/ShopScrollView/Viewport/Content/Bundles/Bundle(bundle_t1)/$1"; }
[ "$(advert Title)" = '"text": "Tilda'"'"'s Starter Bundle"' ] || fail "title: $(advert Title)"
[ "$(advert Value)" = '"text": "+150%"' ] || fail "value: $(advert Value)"
[ "$(advert BuyButton/Price)" = '"text": "$1.99"' ] || fail "price: $(advert BuyButton/Price)"
case "$(advert Timer)" in '"text": "23:5'*) ;; *) fail "timer: $(advert Timer)" ;; esac
[ "$(card Title)" = '"text": "Starter Bundle"' ] || fail "card title: $(card Title)"
[ "$(card Value)" = '"text": "+150%"' ] || fail "card value: $(card Value)"
[ "$(card PurchaseButton/Price)" = '"text": "$1.99"' ] || fail "card price: $(card PurchaseButton/Price)"
counts=$(grep -A14 '"path": "ShopUIRoot.prefab(Clone)/Content/ShopScrollView/Viewport/Content/Bundles/Bundle(bundle_t1)/ItemTray/Item/Count"' card.json | grep -o '"text": "[^"]*"' | tr '\n' ' ')
[ "$counts" = '"text": "500" "text": "50" "text": "1" ' ] || fail "card contents: $counts"
shown() { python3 -c "import json; print(json.load(open('$1'))['shopSave'].get('lastBundleConversionOfferDisplayTime',0))"; }
[ "$(shown closed.json)" -gt 0 ] || fail "closing the advert at idle recorded no display time"
[ "$(shown tapped.json)" = "$(shown closed.json)" ] || fail "the badge's advert changed the display time"
balance() { python3 -c "import json; print(json.load(open('$1'))['$2'])"; }
[ $(( $(balance after.json SC) - $(balance before.json SC) )) = 500 ] || fail "coins: $(cat before.json after.json)"
[ $(( $(balance after.json HC) - $(balance before.json HC) )) = 50 ] || fail "gems: $(cat before.json after.json)"
bought() { python3 -c "
import json
save = json.load(open('$1'))['shopSave']
print([b.get('isBought') for b in save.get('bundles', []) if b.get('identifier') == 'bundle_t1'], save.get('lastBundleConversionOfferDisplayTime', 0))"; }
[ "$(bought bought.json)" = "[True] 0" ] || fail "after the purchase: $(bought bought.json)"
if grep -q '"path": "ShopCollectPurchaseUIRoot.prefab(Clone)' collected.json; then fail "the collect screen stayed after Collect"; fi
printf 'wait 240\nexpect-node MainCanvas/SceneScripts\ndump-save again.json\ndump-tree again-tree.json\nquit\n' > again.txt
run_again again.txt
[ "$(bought again.json)" = "[True] 0" ] || fail "the second start lost the purchase: $(bought again.json)"
if grep -q 'BundleAdvertisementUIRoot.prefab(Clone)/Content' again-tree.json; then fail "an advert opened while the next bundle waits"; fi
true
