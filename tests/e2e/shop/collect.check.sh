# One coin entry of 100 on the collect screen; after collecting, the header's coins read 350 (250 + 100);
# the shop screen opened and went with the back key and the save marks the shop as seen; a new start keeps
# the coins and the mark.
text() { python3 -c "import json,sys; print(next((o.get('text','') for o in json.load(open(sys.argv[1]))['objects'] if o['path'] == sys.argv[2]), '<none>'))" "$1" "$2"; }
screen='ShopCollectPurchaseUIRoot.prefab(Clone)/Content'
entries=$(python3 -c "import json; print(sum(1 for o in json.load(open('collect-screen.json'))['objects'] if o['path'].startswith('$screen/FirstItemRow/Entry') and o['path'].endswith('/Amount')))")
[ "$entries" = 1 ] || fail "collect entries: $entries"
[ "$(text collect-screen.json "$screen/FirstItemRow/Entry(Clone)/Amount")" = 100 ] || fail "the coin entry is not 100"
[ "$(text collected.json MainCanvas/SafeArea/ResourceHeader/HeaderContent/Money/Amount)" = 350 ] || fail "header coins: $(text collected.json MainCanvas/SafeArea/ResourceHeader/HeaderContent/Money/Amount)"
[ -s collect.png ] && [ -s shop.png ] || fail "a screenshot is missing"
! grep -q 'ShopUIRoot.prefab' shop-closed.json || fail "the shop screen is still up"
grep -q '"hasSeenShopTheFirstTime": *true' seen.json || fail "the shop is not marked seen"
printf 'wait 720\nexpect-node MainScene\ndump-balances again.json\ndump-save again-save.json\nquit\n' > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2> again.err || fail "second start: $(cat again.err)"
! grep -E '(^|[^a-z])(Error|Exception)' again.err || fail "the second start logged errors"
grep -q '"SC": 350' again.json || fail "second start: $(cat again.json)"
grep -q '"hasSeenShopTheFirstTime": *true' again-save.json || fail "second start: the shop is not marked seen"
