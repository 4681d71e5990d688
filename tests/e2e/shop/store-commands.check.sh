# The queued outcomes in order, the next initialisation, nothing initialised yet; the bad line named.
grep -q '"fail PaymentDeclined",' store.json || fail "queue: $(cat store.json)"
grep -q '"fail UserCancelled",' store.json || fail "queue: $(cat store.json)"
grep -q '"nextInitialization": "disconnected"' store.json || fail "init: $(cat store.json)"
grep -q '"initialized": false' store.json || fail "nothing initialised it yet: $(cat store.json)"
grep -q "store-commands.txt:8: store-next: unknown outcome 'explode'" "$err" || fail "$(cat "$err")"
[ "$(grep -cE '(^|[^a-z])(Error|Exception)' "$err")" = 1 ] || fail "other errors: $(cat "$err")"
