# Sourced by run-game.sh in the data folder: the collected gift is on the board and the other waits; the
# chest was finished for 6 gems (its 600 s at the speed-up curve). A second start shows the main scene with
# all of it as it was.
gifts() { sed -n 's/.*"giftBoxSave":{"ItemIDs":\(\[[^]]*\]\).*/\1/p' "$1"; }
on_board() { slots "$1" | grep -c "\"$2\""; }
balance() { sed -n "s/.*\"$2\": *\([0-9-]*\).*/\1/p" "$1"; }
[ -s gift.png ] && [ -s skipped.png ] || fail "no screenshots"
[ "$(gifts gifts.json)" = '["Tool1"]' ] || fail "the gift box holds $(gifts gifts.json), not [\"Tool1\"]"
[ "$(on_board gifts.json Plant1)" = 1 ] || fail "no Plant1 on the board: $(slots gifts.json | grep -v '"itemDataName":""' | head)"
[ "$(balance skip.json HC)" = 24 ] || fail "gems after the skip: $(balance skip.json HC), not 30 - 6"
printf 'wait 120\nexpect-node MainCanvas/GiftHolder/Glow\ntap-node Board0/Tile_21/ItemVisual\nwait 30\ndump-save again.json\ndump-balances again-balances.json\nquit\n' > again.txt
run_again again.txt
[ "$(gifts again.json)" = '["Tool1"]' ] || fail "after a restart the gift box holds $(gifts again.json)"
[ "$(on_board again.json Plant1)" = 1 ] || fail "after a restart no Plant1 on the board"
[ "$(balance again-balances.json HC)" = 24 ] || fail "after a restart the gems are $(balance again-balances.json HC)"
# The finished chest gives its first reward at once on the next start.
[ "$(on_board again.json Money1) $(on_board again.json Gems1)" != "0 0" ] || fail "the skipped chest gave nothing after a restart: $(slot again.json 21)"
