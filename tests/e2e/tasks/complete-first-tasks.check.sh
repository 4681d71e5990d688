# Both tasks completed once and retired, the third running; their coins and experience paid (250 + 10 + 15
# coins, 5 + 5 experience); their item rewards waiting in the gift box, the mystery box of the first to come out
# next; the wanted items gone from the board; the second completion refused with its reason. A second start
# brings the main scene and all of it back.
balance() { sed -n "s/.*\"$2\": *\([0-9-]*\).*/\1/p" "$1"; }
check_save() {
  compact "$1" | grep -q '"Tasks":\[{"TaskID":"TildaRenovates1","CompletionTimes":1},{"TaskID":"TildaRenovates2","CompletionTimes":1},{"TaskID":"TildaRenovates3","IsActive":true}' ||
    fail "$1 tasks: $(compact "$1" | grep -o '"taskSave":{[^]]*\]')"
  compact "$1" | grep -q '"giftBoxSave":{"ItemIDs":\["Tool1","PurpleMysteryBox1"\]}' ||
    fail "$1 gifts: $(compact "$1" | grep -o '"giftBoxSave":{[^}]*}')"
  # A webbed item is no task's: the board's webbed Tool2 stays.
  ! slots "$1" | grep -v '"webbed":true' | grep -q '"itemDataName":"\(Tool2\|Cleaning2\)"' ||
    fail "$1: a wanted item is still on the board"
}
check_balances() {
  [ "$(balance "$1" SC)" = 275 ] || fail "$1 coins: $(cat "$1")"
  [ "$(balance "$1" experience)" = 10 ] || fail "$1 experience: $(cat "$1")"
}
check_save save.json
check_balances balances.json
[ "$(grep -c 'complete-task TildaRenovates2 refused: the board holds 0 of its 1 wanted items' "$err")" = 1 ] ||
  fail "refusal: $(grep -i refused "$err")"
[ -s gifts.png ] || fail "no screenshot"

cat > again.txt <<'SCRIPT'
wait 120
expect-node MainCanvas/SceneScripts
expect-node MainCanvas/GiftHolder/Glow
expect-node MainCanvas/BoardsCollectionView/BoardsScrollSnap/Content/Board0
dump-save again.json
dump-balances again-balances.json
quit
SCRIPT
run_again again.txt
check_save again.json
[ "$(balance again-balances.json SC)" = 275 ] || fail "again coins: $(cat again-balances.json)"
# The 10 experience reach level 2's requirement; until the level-up is taken a start keeps the experience
# one below it.
level=$(compact again.json | sed -n 's/.*"generalSave":{"Level":\([0-9]*\).*/\1/p')
[ "$level" -ge 2 ] || [ "$(balance again-balances.json experience)" = 9 ] ||
  fail "again experience: level $level, $(cat again-balances.json)"
