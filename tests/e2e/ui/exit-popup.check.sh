# The question was on screen, and Keep playing left no exit popup up.
[ -s exit-popup.png ] || fail "no screenshot"
grep -q '"path": "MainCanvas/Popups"' after-play.json || fail "no popups object: $(head -c 400 after-play.json)"
! grep -q 'MainCanvas/Popups/ExitPopup' after-play.json || fail "the exit popup is still up"
