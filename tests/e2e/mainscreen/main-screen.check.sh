# The board shows background 0 and the first task in the info bar; the town view background 1; the first
# back key returns to the board, the second asks to quit.
has start.json '"view":"board","background":0,"infoBar":"task","infoTask":"TildaRenovates1"'
has start.json '"AcceptTaskButton":true'
has town.json '"view":"town","background":1'
has town.json '"PlayButton":true'
has back.json '"view":"board","background":0'
[ -s board.png ] || fail "no board screenshot"
[ -s exit.png ] || fail "no exit screenshot"
