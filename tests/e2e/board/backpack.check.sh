# Sourced by run-game.sh in the data folder: three basic slots, Tool2 the one item stored, Tool1 back on
# the board, 450 coins; the same after a second start.
backpack() { sed -n 's/.*"backpackSave":\({[^}]*\(}[^]]*\)*\]}\).*/\1/p' "$1"; }
stored() { backpack "$1" | grep -o '"itemDataName":"[^"]*"' | sed 's/"itemDataName":"\([^"]*\)"/\1/' | grep -v '^$' | tr '\n' ' '; }
size() { backpack "$1" | sed -n 's/.*"BackpackSize":\([0-9]*\).*/\1/p'; }
on_board() { slots "$1" | grep -c "\"$2\""; }
balance() { sed -n "s/.*\"$2\": *\([0-9-]*\).*/\1/p" "$1"; }
[ -s backpack.png ] && [ -s bought.png ] || fail "no screenshots"
for dump in backpack.json again.json; do
  [ "$dump" = again.json ] && restart_and_dump_save again.json
  compact "$dump" > "$dump.compact"
  [ "$(size "$dump.compact")" = 3 ] || fail "$dump: BackpackSize $(size "$dump.compact"), not 3: $(backpack "$dump.compact")"
  [ "$(stored "$dump.compact")" = "Tool2 " ] || fail "$dump: the backpack holds '$(stored "$dump.compact")', not Tool2: $(backpack "$dump.compact")"
  [ "$(on_board "$dump.compact" Tool1)" = 1 ] || fail "$dump: no Tool1 on the board"
  [ "$(on_board "$dump.compact" Tool2)" = 0 ] || fail "$dump: Tool2 is still on the board"
done
[ "$(balance balances.json SC)" = 450 ] || fail "coins after the purchase: $(balance balances.json SC), not 450"
