# The saved shop: six flash-sale units and the rebuild time; the same six after the restart; a later
# rebuild time and six units after the focus of the next day; the live sections in display order with the
# store's price; then a new start on that day brings the same flash sale back.
flash() { python3 -c "import json,sys; s=json.load(open(sys.argv[1]))['shopSave']; print(' '.join(u['itemDataName'] for u in s['FlashSale']))" "$1"; }
reset() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['shopSave']['lastFlashSaleResetTime'])" "$1"; }
[ "$(flash a.json | wc -w)" = 6 ] || fail "first start: flash sale '$(flash a.json)'"
[ "$(flash b.json)" = "$(flash a.json)" ] || fail "restart: '$(flash b.json)', was '$(flash a.json)'"
[ "$(reset b.json)" = "$(reset a.json)" ] || fail "a restart of the same day rebuilt the shop"
[ "$(flash c.json | wc -w)" = 6 ] || fail "next day: flash sale '$(flash c.json)'"
[ $(( $(reset c.json) - $(reset a.json) )) -ge 864000000000 ] || fail "next day: reset $(reset a.json) -> $(reset c.json)"
order=$(python3 -c "import json; print(' '.join(s['Id'] for s in json.load(open('shop.json'))['live']))")
[ "$order" = "Dynamic Bundles Vault VIP Pass Gems Coins Energy Tools Flash Sales Bundles" ] || fail "live sections: $order"
flat=$(tr -d ' \n' < shop.json)
case "$flat" in *'"shopDataName":"Gems50","itemDataName":"","CurrencyCode":"RC","cost":0.99'*'"localizedCost":"$0.99"'*) ;;
  *) fail "Gems50 is not at \$0.99: $flat" ;; esac
[ "$(python3 -c "import json; print(json.load(open('shop.json'))['lastFlashSaleResetTime'])")" = "$(reset c.json)" ] ||
  fail "dump-shop's reset time"
printf 'clock +86400\nwait 720\nexpect-node MainScene\ndump-save again.json\nquit\n' > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2> again.err || fail "second start: $(cat again.err)"
! grep -E '(^|[^a-z])(Error|Exception)' again.err || fail "the second start logged errors"
# A start that crossed UTC midnight since the last run rebuilds, which is right too.
if [ "$(reset again.json)" = "$(reset c.json)" ]; then
  [ "$(flash again.json)" = "$(flash c.json)" ] || fail "second start: '$(flash again.json)', was '$(flash c.json)'"
fi
