# Sourced by run-game.sh in the data folder: the collected gift is on the board, the other waits; a second
# start shows the main scene with both as they were.
gifts() { sed -n 's/.*"giftBoxSave":{"ItemIDs":\(\[[^]]*\]\).*/\1/p' "$1"; }
on_board() { slots "$1" | grep -c "\"$2\""; }
[ -s gift.png ] || fail "no screenshot"
[ "$(gifts gifts.json)" = '["Tool1"]' ] || fail "the gift box holds $(gifts gifts.json), not [\"Tool1\"]"
[ "$(on_board gifts.json Plant1)" = 1 ] || fail "no Plant1 on the board: $(slots gifts.json | grep -v '"itemDataName":null' | head)"
printf 'wait 120\nexpect-node MainCanvas/GiftHolder/Glow\ndump-save again.json\nquit\n' > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2>> "$err" || fail "second run: $(tail -5 "$err")"
[ "$(gifts again.json)" = '["Tool1"]' ] || fail "after a restart the gift box holds $(gifts again.json)"
[ "$(on_board again.json Plant1)" = 1 ] || fail "after a restart no Plant1 on the board"
