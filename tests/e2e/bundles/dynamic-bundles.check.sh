# Sourced by run-game.sh in the data folder. The run a tiered bundle starts in keeps the dynamic bundles'
# popup away and shows their badge; after a restart the popup opens by itself with both bundles, the gold
# one is bought from it (1000 coins) and collected; the badge opens the popup with the gems bundle alone,
# which the shop page shows too; a second start keeps the purchase.
for png in dynamic-bundles.png collect.png dynamic-badge.png shop-dynamic.png; do
  [ -s "$png" ] || fail "no $png"
done
python3 - <<'PY' || fail "the dynamic bundles popup did not run as it should"
import json, re, sys
def fail(why):
    print(why); sys.exit(1)
def texts(name, prefix):
    return {o['path'][len(prefix):]: o.get('text') for o in json.load(open(name))['objects']
            if o['path'].startswith(prefix)}
blocked = json.load(open('blocked.json'))['dynamic']
if not blocked['blockedByRecentBundleUnlock'] or not blocked['badge'] or blocked['lastPopupTime']:
    fail('first run: %s' % blocked)
root = 'DynamicBundlesUIRoot.prefab(Clone)/Content/Slots/'
popup = texts('popup.json', root)
expected = {'DynamicBundle1/CoinsDisplay/Amount': '1000', 'DynamicBundle1/BuyButton/BuyButtonLabel': '$2.99',
            'DynamicBundle2/GemsDisplay/Amount': '250', 'DynamicBundle2/BuyButton/BuyButtonLabel': '$7.99'}
for path, text in expected.items():
    if popup.get(path) != text:
        fail('%s reads %r' % (path, popup.get(path)))
if 'DynamicBundle3' in popup or 'DynamicBundle1/GemsDisplay' in popup or 'DynamicBundle2/CoinsDisplay' in popup:
    fail('shown beyond the two bundles: %s' % sorted(popup))
for slot in ('DynamicBundle1', 'DynamicBundle2'):
    if not re.fullmatch(r'01:5\d:\d\d', popup.get(slot + '/Timer') or ''):
        fail('%s counts %r' % (slot, popup.get(slot + '/Timer')))
if sum(1 for p in popup if p.startswith('DynamicBundle2/FirstItemRow/ItemTemplate(Clone)/Amount')) < 1:
    fail('no items in the gems bundle: %s' % sorted(popup))
after = [o['path'] for o in json.load(open('after.json'))['objects'] if '/' not in o['path']]
if any(p.startswith(('DynamicBundlesUIRoot', 'ShopCollectPurchaseUIRoot')) for p in after):
    fail('still open after collecting: %s' % after)
save = json.load(open('bought.json'))['dynamicBundlesSave']
gold = {e['identifier']: e for e in save['dynamicBundles']}['db_gold']
if not gold.get('isBought') or gold.get('isActive') or gold.get('endTime') != gold.get('lastBoughtTime'):
    fail('db_gold: %s' % gold)
if not save.get('lastDynamicBundlesPopupTime'):
    fail('no popup time: %s' % save)
before, after = json.load(open('balances-before.json'))['SC'], json.load(open('balances-after.json'))['SC']
if after != before + 1000:
    fail('coins %d -> %d' % (before, after))
badge = texts('badge-popup.json', root)
if badge.get('DynamicBundle1/GemsDisplay/Amount') != '250' or any(p.startswith(('DynamicBundle2', 'DynamicBundle3')) for p in badge):
    fail('the badge popup: %s' % badge)
shop = texts('shop.json', 'ShopUIRoot.prefab(Clone)/Content/ShopScrollView/Viewport/Content/DynamicBundles/')
if shop.get('DynamicBundle1/GemsDisplay/Amount') != '250' or any(p.startswith('DynamicBundle2') for p in shop):
    fail('the shop page: %s' % shop)
json.dump(gold, open('expected.json', 'w'))
PY
restart_and_dump_save again.json
python3 - <<'PY' || fail "a second start lost the purchase: $(cat again.json)"
import json, sys
again = {e['identifier']: e for e in json.load(open('again.json'))['dynamicBundlesSave']['dynamicBundles']}
sys.exit(0 if again['db_gold'] == json.load(open('expected.json')) else 1)
PY
