# Sourced by run-game.sh in the data folder: which buttons the bar shows on the board (the teams fold-out in
# place of the social button, teams being on), in the town and back.
navigation() { tr -d ' \n' < "$1" | sed -n 's/.*"navigation":\({[^}]*}[^}]*}\).*/\1/p'; }
board='"PlayButton":false,"ShopButton":true,"EventButton":true,"GiftHolder":true,"SocialButton":false,"SocialFoldout":true,"TasksButton":true,"eventLocked":true,"eventUnlockLevel":8'
town='"PlayButton":true,"ShopButton":false,"EventButton":false,"GiftHolder":false,"SocialButton":false,"SocialFoldout":false,"TasksButton":false'
navigation board.json | grep -qF "$board" || fail "board: $(navigation board.json)"
navigation board.json | grep -qF '"foldout":{"expanded":false,"value":0' || fail "board: $(navigation board.json)"
cmp -s board.json events.json || fail "the locked events button changed the screen: $(cat events.json)"
tr -d ' \n' < town.json | grep -q '"view":"town"' || fail "town: $(cat town.json)"
navigation town.json | grep -qF "$town" || fail "town: $(navigation town.json)"
tr -d ' \n' < back.json | grep -q '"view":"board"' || fail "back: $(cat back.json)"
navigation back.json | grep -qF "$board" || fail "back: $(navigation back.json)"
[ -s nav-board.png ] || fail "no screenshot of the bar on the board"
[ -s nav-town.png ] || fail "no screenshot of the bar in the town"
