# Each popup is gone after its taps; the thank-you popup still stood after the taps in its guard.
grep -q '"MainCanvas/Popups/TaskCompletion"' after-thanks.json && fail "the thank-you popup is still open"
grep -q '"MainCanvas/Popups/TaskPresentation"' after-request.json && fail "the request popup is still open"
grep -q '"MainCanvas/Popups/HouseUnlockedView"' after-house.json && fail "the house view is still open"
[ -s request.png ] && [ -s house.png ] || fail "a screenshot is missing"
