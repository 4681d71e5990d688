# Sourced by run-game.sh in the data folder. The offer showed 40 coins for 1 gem; buying paid the gem, the
# coins paid for Tool2 (counted once among the units of that name) and the offer closed; a new start keeps the balances and the purchase.
balance() { sed -n "s/.*\"$2\": *\([0-9-]*\).*/\1/p" "$1"; }
bought() { python3 -c "import json,sys; print(sum(u.get('buyTimes', 0) for u in json.load(open(sys.argv[1]))['shopSave']['ShopItems'] if u['shopDataName'] == 'Tool2'))" "$1"; }
[ -s coins-for-gems.png ] && [ -s bought.png ] || fail "a screenshot is missing"
grep -q '"text": "40"' offer.json || fail "the offer does not show the 40 missing coins"
! grep -q '"path": "NotEnoughCoinsUIRoot.prefab(Clone)' closed.json || fail "the offer is still up"
grep -q 'shop-buy Tool2: Success' "$err" || fail "Tool2: $(grep shop-buy "$err")"
[ "$(balance bought.json SC)" = 0 ] && [ "$(balance bought.json HC)" = 29 ] || fail "after buying: $(cat bought.json)"
[ "$(bought bought-save.json)" = 1 ] || fail "Tool2 counted: $(bought bought-save.json)"
printf 'wait 720\nexpect-node MainScene\ndump-balances again.json\ndump-save again-save.json\nquit\n' > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2> again.err ||
  fail "second start: $(tail -5 again.err)"
! grep -E '(^|[^a-z])(Error|Exception)' again.err || fail "the second start logged errors"
[ "$(balance again.json SC)" = 0 ] && [ "$(balance again.json HC)" = 29 ] || fail "second start: $(cat again.json)"
[ "$(bought again-save.json)" = 1 ] || fail "second start: Tool2 counted $(bought again-save.json)"
