# While the flow waits for the tasks button: running, one highlight, one hand, the box at the bottom.
has flow.json '"running":true'
has flow.json '"tapIndicators":1'
has flow.json '"dialogPosition":"bottom"'
[ "$(compact flow.json | grep -o '"width"' | wc -l)" = 1 ] || fail "not one highlight: $(cat flow.json)"
# After the tap on the tasks button the highlight and the hand are gone and the box went up.
has town.json '"running":true'
has town.json '"highlights":\[\]'
has town.json '"tapIndicators":0'
has town.json '"dialogPosition":"top"'
# The last line tapped away ends the flow and its screen.
has after.json '"running":false'
compact tree.json | grep -q 'ScriptedFlowUIRoot(Clone)' && fail "the flow screen is still there"
grep -q "Did not find\|No matching scripted flow" "$err" && fail "an element was not found: $(grep 'Did not find\|No matching' "$err")"
true
