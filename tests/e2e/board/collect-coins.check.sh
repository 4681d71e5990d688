# 250 coins before, the Money1's 5 after; a new start on the same data folder comes back with them and
# draws the Tool1 through the item sprite catalog without a missing picture.
grep -q '"SC": 250' before.json || fail "before: $(cat before.json)"
grep -q '"SC": 255' after.json || fail "after: $(cat after.json)"
for shot in coins-flying.png coins-mid-flight.png collected.png; do [ -s "$shot" ] || fail "no $shot"; done
! grep -q 'has no picture' "$err" || fail "$(grep 'has no picture' "$err")"
printf 'wait 720\nexpect-node MainScene\ndump-balances again.json\nscreenshot again.png\nquit\n' > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2> again.err || fail "second start: $(cat again.err)"
! grep -E '(^|[^a-z])(Error|Exception)' again.err || fail "the second start logged errors"
grep -q '"SC": 255' again.json || fail "again: $(cat again.json)"
