# While the flow waits for the fold-out: running, one highlight, one hand, the box in the middle.
has flow.json '"running":true'
has flow.json '"tapIndicators":1'
has flow.json '"dialogPosition":"center"'
[ "$(compact flow.json | grep -o '"width"' | wc -l)" = 1 ] || fail "not one highlight: $(cat flow.json)"
# After the tap on the fold-out the highlight and the hand are gone until the next line.
has tray.json '"running":true'
has tray.json '"highlights":\[\]'
has tray.json '"tapIndicators":0'
# Then one highlight and one hand on the teams button.
has teams.json '"tapIndicators":1'
[ "$(compact teams.json | grep -o '"width"' | wc -l)" = 1 ] || fail "not one highlight: $(cat teams.json)"
# The teams button's tap ends the flow and its screen, and opens the teams.
has after.json '"running":false'
compact tree.json | grep -q 'ScriptedFlowUIRoot(Clone)' && fail "the flow screen is still there"
compact tree.json | grep -q 'TeamsSearchAndCreateUIRoot(Clone)' || fail "the teams did not open"
grep -q "Did not find\|No matching scripted flow" "$err" && fail "an element was not found: $(grep 'Did not find\|No matching' "$err")"
true
