# The lower Tool1 merged into the upper one: slot 21 holds a Tool2, slot 22 is empty.
[ -s after-merge.png ] || fail "no screenshot"
slot after-merge.json 21 | grep -q '"itemDataName":"Tool2"' || fail "slot 21: $(slot after-merge.json 21)"
[ "$(slot after-merge.json 22)" = '{"itemDataName":""}' ] || fail "slot 22: $(slot after-merge.json 22)"
