# Each popup was drawn and went by its button; the confirmation of a pack the player cannot pay for had its
# buy button switched off.
for shot in confirm.png confirm-too-expensive.png confirm-generator.png ad-failed.png; do [ -s "$shot" ] || fail "no $shot"; done
python3 - <<'PY' || fail "the buy button of a pack too dear is on"
import json, sys
tree = json.load(open('too-expensive.json'))
items = tree if isinstance(tree, list) else tree.get('objects', [])
button = [o for o in items if o.get('path', '').endswith('ShopPurchaseUIRoot.prefab(Clone)/Content/PurchaseButton')]
sys.exit(0 if button and button[0].get('interactable') is False else 1)
PY
grep -q 'ShopPurchaseCreatorUIRoot.prefab(Clone)/Content/Creates/FirstRow/' generator.json ||
  fail "the generator's popup shows nothing it produces"
! grep -q 'ShopPurchaseUIRoot\|ShopPurchaseCreatorUIRoot\|ShopAdFailedUIRoot' after.json || fail "a popup is still up"
