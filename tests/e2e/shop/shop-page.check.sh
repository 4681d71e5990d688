# The page lists Flash Sales (six units, each with its price and stock), then Tools, Energy, Coins and Gems;
# the marker shows on a fresh install and goes once the shop was seen. A flash sale bought with coins on the
# page has 4 left (its view says so) and one purchase, and a restart brings the main scene and both back.
page='ShopUIRoot.prefab(Clone)/Content/ShopScrollView/Viewport/Content'
node() { python3 -c "import json,sys; sys.exit(0 if any(o['path'] == sys.argv[2] for o in json.load(open(sys.argv[1]))['objects']) else 1)" "$1" "$2"; }
text() { python3 -c "import json,sys; print(next((o.get('text','') for o in json.load(open(sys.argv[1]))['objects'] if o['path'] == sys.argv[2]), '<none>'))" "$1" "$2"; }
node before.json MainCanvas/NavigationBar/ShopAndPlay/ShopButton/Notification || fail "no marker on a fresh install"
titles=$(python3 -c "
import json
objs = json.load(open('page.json'))['objects']
rows = sorted((o['rect']['y'] if 'rect' in o else 0, o['path']) for o in objs
              if o['path'].startswith('$page/') and o['path'].endswith(' Title/Text'))
print(','.join(next(x.get('text','') for x in objs if x['path'] == p) for _, p in sorted(rows, key=lambda r: -r[0])))")
[ "$titles" = "Flash Sale,Tools & Supplies,Energy,Coins,Gems" ] || fail "section titles: $titles"
flash=$(python3 -c "
import json
objs = json.load(open('page.json'))['objects']
print(sum(1 for o in objs if o['path'].count('/') == 6 and o['path'].startswith('$page/Flash Sales/')))")
[ "$flash" = 6 ] || fail "flash sale units: $flash"
python3 - <<'PY' || fail "a flash sale shows no price or stock"
import json
objs = {o['path']: o for o in json.load(open('page.json'))['objects']}
page = 'ShopUIRoot.prefab(Clone)/Content/ShopScrollView/Viewport/Content/Flash Sales/'
for path in [p for p in objs if p.startswith(page) and p.count('/') == 6]:
    assert objs[path + '/BuyButton/Price'].get('text'), path
    assert objs[path + '/ExtraInfo/Stock'].get('text', '').endswith(' left'), path
PY
[ -s shop-page.png ] || fail "no screenshot"
! grep -q 'ShopUIRoot.prefab' closed.json || fail "the back key left the shop page up"
! node closed.json MainCanvas/NavigationBar/ShopAndPlay/ShopButton/Notification || fail "the marker stayed after the shop was seen"

# A flash sale sold for coins whose id no other section sells, so the save's record is that unit's.
unit=$(python3 -c "
import json
live = json.load(open('shop.json'))['live']
ids = [u['shopDataName'] for s in live for u in s['units']]
print(next(u['shopDataName'] for s in live if s['Id'] == 'Flash Sales' for u in s['units']
           if u['CurrencyCode'] == 'SC' and 0 < u['cost'] <= 250 and ids.count(u['shopDataName']) == 1))")
[ -n "$unit" ] || fail "no flash sale to buy"
printf 'wait 120\ntap-node MainCanvas/NavigationBar/ShopAndPlay/ShopButton\nwait 40\ntap-node "%s/Flash Sales/%s"\nwait 40\ntap-node ShopPurchaseUIRoot.prefab(Clone)/Content/PurchaseButton\nwait 60\ndump-save bought.json\ndump-tree bought-page.json\nkey Escape\nwait 30\nquit\n' "$page" "$unit" > buy.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script buy.txt 2> buy.err || fail "buying: $(cat buy.err)"
! grep -E '(^|[^a-z])(Error|Exception)' buy.err || fail "buying logged errors"
record() { python3 -c "
import json,sys
def walk(v):
    if isinstance(v, dict):
        if v.get('shopDataName') == sys.argv[2] and 'itemsRemaining' in v: yield v
        for x in v.values(): yield from walk(x)
    elif isinstance(v, list):
        for x in v: yield from walk(x)
    elif isinstance(v, str) and v[:1] in '{[':
        try: yield from walk(json.loads(v))
        except ValueError: pass
r = next(walk(json.load(open(sys.argv[1]))), None)
print('none' if r is None else '%s %s' % (r['itemsRemaining'], r['buyTimes']))" "$1" "$2"; }
[ "$(record bought.json "$unit")" = "4 1" ] || fail "$unit after the purchase: $(record bought.json "$unit")"
[ "$(text bought-page.json "$page/Flash Sales/$unit/ExtraInfo/Stock")" = "4 left" ] || fail "the view of $unit reads: $(text bought-page.json "$page/Flash Sales/$unit/ExtraInfo/Stock")"

printf 'wait 720\nexpect-node MainScene\ndump-save again.json\nquit\n' > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2> again.err || fail "second start: $(cat again.err)"
! grep -E '(^|[^a-z])(Error|Exception)' again.err || fail "the second start logged errors"
[ "$(record again.json "$unit")" = "4 1" ] || fail "second start: $unit is $(record again.json "$unit")"
