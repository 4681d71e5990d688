# Sourced by run-game.sh in the data folder. The popup showed the purchase and the ad offer beside it (no
# cooldown); buying gave 100 energy for 20 gems and closed it; a new start shows the same balances on the
# main scene.
balance() { sed -n "s/.*\"$2\": *\([0-9-]*\).*/\1/p" "$1"; }
[ -s out-of-energy.png ] && [ -s bought.png ] || fail "a screenshot is missing"
grep -q '"path": "MainCanvas/Popups/OutOfEnergyPopup/Content/AdOffer"' open.json || fail "no advert was offered"
! grep -q '"path": "MainCanvas/Popups/OutOfEnergyPopup/Content/OutOfAds"' open.json || fail "a cooldown was shown"
! grep -q '"path": "MainCanvas/Popups/OutOfEnergyPopup"' closed.json || fail "the popup is still open"
[ "$(balance bought.json EN)" = 100 ] && [ "$(balance bought.json HC)" = 10 ] || fail "after buying: $(cat bought.json)"
printf 'wait 720\nexpect-node MainScene\ndump-balances again.json\nquit\n' > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2> again.err ||
  fail "second start: $(tail -5 again.err)"
! grep -E '(^|[^a-z])(Error|Exception)' again.err || fail "the second start logged errors"
[ "$(balance again.json EN)" = 100 ] && [ "$(balance again.json HC)" = 10 ] || fail "second start: $(cat again.json)"
