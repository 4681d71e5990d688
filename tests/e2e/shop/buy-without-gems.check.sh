# 45 gems for Coins500 are more than the 30 a new player has: the out-of-gems screen (closed by the back key)
# and nothing changes. Coins100 costs 10 gems and
# gives 100 coins, counted once in the save. The cancelled store purchase's popup was readable and its OK
# button closed it; its refusal is the only error. A new start keeps the coins and gems; the coin packs are a
# static section, made afresh at each start, so their count starts again.
balance() { sed -n "s/.*\"$2\": *\([0-9-]*\).*/\1/p" "$1"; }
bought() { python3 -c "import json,sys; print([u.get('buyTimes', 0) for u in json.load(open(sys.argv[1]))['shopSave']['ShopItems'] if u['shopDataName'] == 'Coins100'])" "$1"; }
[ "$(balance short.json HC)" = "$(balance start.json HC)" ] && [ "$(balance short.json SC)" = "$(balance start.json SC)" ] ||
  fail "a purchase without enough gems changed the balances: $(cat short.json)"
[ "$(balance bought.json SC)" = $(( $(balance start.json SC) + 100 )) ] || fail "coins after Coins100: $(cat bought.json)"
[ "$(balance bought.json HC)" = $(( $(balance start.json HC) - 10 )) ] || fail "gems after Coins100: $(cat bought.json)"
[ "$(bought bought-save.json)" = "[1]" ] || fail "Coins100 counted: $(bought bought-save.json)"
grep -q 'shop-buy Coins500: NotEnoughResources' "$err" || fail "Coins500: $(grep shop-buy "$err")"
grep -q 'shop-buy Gems50: Failure' "$err" || fail "Gems50: $(grep shop-buy "$err")"
[ -s purchase-failed.png ] && [ -s out-of-gems.png ] || fail "a screenshot is missing"
! grep -q 'ShopPurchaseFailedUIRoot' after-popup.json || fail "the failure popup is still up"
unexpected=$(grep -E '(^|[^a-z])(Error|Exception)' "$err" | grep -v 'Purchase gems_50 failed with reason UserCancelled')
[ -z "$unexpected" ] || fail "errors: $unexpected"
printf 'wait 720\nexpect-node MainScene\ndump-balances again.json\ndump-save again-save.json\nquit\n' > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2> again.err || fail "second start: $(cat again.err)"
! grep -E '(^|[^a-z])(Error|Exception)' again.err || fail "the second start logged errors"
[ "$(balance again.json SC)" = "$(balance bought.json SC)" ] && [ "$(balance again.json HC)" = "$(balance bought.json HC)" ] ||
  fail "second start: $(cat again.json)"
[ "$(bought again-save.json)" = "[0]" ] || fail "second start: Coins100 counted $(bought again-save.json)"
