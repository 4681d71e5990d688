# Sourced by run-game.sh in the data folder. The first idle step starts both listed bundles for two hours
# under their badge, without their popup as a tiered bundle started; the shop shows them in its two slots; the gold bundle bought through the store
# pays 1000 coins and a chest into the gift box and ends bought now; a second start keeps the entries.
[ -s shop-dynamic.png ] || fail "no shop-dynamic.png"
python3 - <<'PY' || fail "the dynamic bundles did not start and sell as they should"
import json, sys
def entries(name):
    return (json.load(open(name)).get('dynamicBundlesSave') or {}).get('dynamicBundles') or []
def fail(why):
    print(why); sys.exit(1)
# The first idle step starts both listed bundles for the badge; the tiered bundle that started in this
# context keeps their popup away.
dynamic = json.load(open('d1.json')).get('dynamic') or {}
if dynamic.get('enabled') is not True or dynamic.get('available') != ['db_gold', 'db_gems']:
    fail('dump-bundles: %s' % dynamic)
if [(e['identifier'], e['isActive'], e['hasBeenSeen']) for e in dynamic.get('entries', [])] != \
        [('db_gold', True, False), ('db_gems', True, False)]:
    fail('dump-bundles entries: %s' % dynamic.get('entries'))
if not dynamic.get('blockedByRecentBundleUnlock') or not dynamic.get('badge') or dynamic.get('lastPopupTime'):
    fail('the popup was not held back by the tiered bundle: %s' % dynamic)
started = {e['identifier']: e for e in entries('started.json')}
if sorted(started) != ['db_gems', 'db_gold'] or not all(e.get('isActive') for e in started.values()):
    fail('started: %s' % started)
shop = json.load(open('started.json'))['shopSave']
if not any(u.get('shopDataName') == 'db_gold' and u.get('bundleId') == 'db_gold' for u in shop['ShopItems']):
    fail('the shop holds no db_gold unit')
tree = json.load(open('shop.json'))['objects']
slots = [o for o in tree if o['path'].startswith('ShopUIRoot.prefab(Clone)/') and
         o['path'].rsplit('/', 1)[-1] in ('DynamicBundle1', 'DynamicBundle2') and o.get('active')]
if len(slots) != 2:
    fail('shown bundle slots: %s' % [o['path'] for o in slots])
bought = {e['identifier']: e for e in entries('bought.json')}
gold = bought['db_gold']
if not gold.get('isBought') or gold.get('isActive') or gold.get('endTime') != gold.get('lastBoughtTime'):
    fail('bought: %s' % gold)
if not bought['db_gems'].get('isActive'):
    fail('db_gems ended with the purchase')
if json.load(open('bought.json')).get('giftBoxSave', {}).get('ItemIDs') != ['Chest1']:
    fail('gift box: %s' % json.load(open('bought.json')).get('giftBoxSave'))
before = json.load(open('balances-before.json'))['SC']
after = json.load(open('balances-after.json'))['SC']
if after != before + 1000:
    fail('coins %d -> %d' % (before, after))
json.dump({'gold': gold, 'gems': bought['db_gems']}, open('expected.json', 'w'))
PY
grep -q 'dynamic-bundle-buy db_gold: Success' "$err" || fail "no dynamic-bundle-buy db_gold: Success in the log"
restart_and_dump_save again.json
python3 - <<'PY' || fail "a second start lost the dynamic bundles: $(cat again.json)"
import json, sys
expected = json.load(open('expected.json'))
again = {e['identifier']: e for e in json.load(open('again.json'))['dynamicBundlesSave']['dynamicBundles']}
# The second start opens their popup by itself, which marks db_gems seen.
gems = dict(again['db_gems'], hasBeenSeen=expected['gems'].get('hasBeenSeen', False))
gems = {k: v for k, v in gems.items() if v is not False}
sys.exit(0 if again['db_gold'] == expected['gold'] and gems == expected['gems'] else 1)
PY
