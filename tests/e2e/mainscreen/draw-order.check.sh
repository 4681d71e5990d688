# Sourced by run-game.sh in the data folder. The tree dump lists objects in drawing order: the gift holder
# comes after the navigation bar, every board effect sits in the effects layer, and that layer comes before
# the popups.
order() { grep -n "\"path\": \"$2\"" "$1" | head -1 | cut -d: -f1; }
[ -s holder.png ] && [ -s exit.png ] || fail "no screenshots"
[ "$(order board.json MainCanvas/GiftHolder)" -gt "$(order board.json MainCanvas/NavigationBar/Band)" ] ||
  fail "the gift holder is drawn under the band"
has board.json '"path":"MainCanvas/GiftHolder/Icons/GiftIcon'
grep -q '"path": "MainCanvas/Effects/TapTextOnItem(Clone)"' exit.json || fail "no tap hint on the board"
! grep -E '"path": "MainCanvas/[A-Za-z]*\(Clone\)' exit.json || fail "an effect outside the effects layer"
[ "$(order exit.json MainCanvas/Effects)" -lt "$(order exit.json MainCanvas/Popups/ExitPopup)" ] ||
  fail "the effects are drawn over the popups"
