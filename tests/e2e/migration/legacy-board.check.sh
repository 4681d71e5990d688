# Sourced by run-game.sh in the data folder.
for s in 20 30; do
  slot migrated.json "$s" | grep -q '"itemDataName":"Duplicator1"' || fail "slot $s: $(slot migrated.json "$s")"
done
slot migrated.json 21 | grep -q '"itemDataName":"Tool1"' || fail "slot 21: $(slot migrated.json 21)"
[ -s migrated.png ] || fail "no screenshot"
