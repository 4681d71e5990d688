# The store's products in dump-shop; the gems after each purchase; the granted transactions in the save; no
# purchase left pending with the store. The only errors are the forged receipt's refusal. A new start
# brings the gems and the granted list back and grants nothing again.
gems() { sed -n 's/.*"HC": *\([0-9-]*\).*/\1/p' "$1"; }
granted() { python3 -c "import json,sys; print(len(json.load(open(sys.argv[1]))['shopSave'].get('grantedTransactions', [])))" "$1"; }
pending() { python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print(len(d['pending']), len(d['deferred']))" "$1"; }
flat=$(tr -d ' \n' < shop.json)
case "$flat" in *'"products":[{"id":"gems_50","localizedPriceString":"$0.99","isoCurrencyCode":"USD","localizedPrice":0.99}'*) ;;
  *) fail "products: $flat" ;; esac
start=$(gems start.json)
[ "$(gems forged.json)" = "$start" ] || fail "a forged receipt paid: $start -> $(gems forged.json)"
[ "$(gems bought.json)" = $((start + 50)) ] || fail "bought: $start -> $(gems bought.json)"
[ "$(granted bought-save.json)" = 1 ] || fail "granted after the purchase: $(granted bought-save.json)"
[ "$(pending bought-store.json)" = "0 0" ] || fail "the store still holds: $(cat bought-store.json)"
[ "$(pending deferred-store.json)" = "0 1" ] || fail "not deferred: $(cat deferred-store.json)"
[ "$(gems completed.json)" = $((start + 100)) ] || fail "deferred: $start -> $(gems completed.json)"
[ "$(granted completed-save.json)" = 2 ] || fail "granted after the deferral: $(granted completed-save.json)"
unexpected=$(grep -E '(^|[^a-z])(Error|Exception)' "$err" |
  grep -v -e "The purchase receipt's signature is not valid" -e 'Purchase gems_50 failed with reason SignatureInvalid' \
    -e 'TWDebugLogger.ErrorFormat')
[ -z "$unexpected" ] || fail "errors: $unexpected"
grep -q 'Purchase gems_50 failed with reason SignatureInvalid' "$err" || fail "the forged receipt was not refused"
printf 'wait 720\nexpect-node MainScene\nstore-restore\nwait 60\ndump-balances again.json\ndump-save again-save.json\nquit\n' > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2> again.err || fail "second start: $(cat again.err)"
! grep -E '(^|[^a-z])(Error|Exception)' again.err || fail "the second start logged errors"
[ "$(gems again.json)" = $((start + 100)) ] || fail "second start: gems $(gems again.json)"
[ "$(granted again-save.json)" = 2 ] || fail "second start: granted $(granted again-save.json)"
