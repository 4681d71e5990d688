# Sourced by run-game.sh in the data folder. The card's purchase closes the shop, pays 500 coins and 50
# gems, marks the bundle bought; the collect screen goes on Collect; a second start keeps the purchase.
[ -s bundle-card-collect.png ] || fail "no bundle-card-collect.png"
if grep -q '"path": "ShopUIRoot.prefab(Clone)"' collect.json; then fail "the shop stayed open after the purchase"; fi
if grep -q '"path": "ShopCollectPurchaseUIRoot.prefab(Clone)"' collected.json; then fail "the collect screen stayed after Collect"; fi
balance() { python3 -c "import json; print(json.load(open('$1'))['$2'])"; }
[ $(( $(balance after.json SC) - $(balance before.json SC) )) = 500 ] || fail "coins: $(cat before.json after.json)"
[ $(( $(balance after.json HC) - $(balance before.json HC) )) = 50 ] || fail "gems: $(cat before.json after.json)"
bought() { python3 -c "
import json
save = json.load(open('$1'))['shopSave']
print([b.get('isBought') for b in save.get('bundles', []) if b.get('identifier') == 'bundle_t1'])"; }
[ "$(bought bought.json)" = "[True]" ] || fail "after the purchase: $(bought bought.json)"
restart_and_dump_save again.json
[ "$(bought again.json)" = "[True]" ] || fail "the second start lost the purchase: $(bought again.json)"
true
