# Sourced by run-game.sh in the data folder. Before the log-in one row, Millbrook at 3, and the log-in
# button; after it Harbourside at 12 with its picture, then Millbrook at 3, and no log-in button; the page
# button opened the game's page; a new start keeps the log-in.
unexpected=$(grep -E '(^|[^a-z])(Error|Exception)' "$err" | grep -v 'authenticate/facebook answered 404' |
  grep -v 'NakamaTWDebugLogger')
[ -z "$unexpected" ] || fail "errors in the log: $unexpected"
[ -s friends.png ] || fail "no friends.png"
[ -s friends-2.png ] || fail "no friends-2.png"
rows() {
  python3 - "$1" <<'PY'
import json, sys
tree = json.load(open(sys.argv[1]))
nodes = tree['objects'] if isinstance(tree, dict) else tree
base = 'MainCanvas/Popups/FriendsPopup/Panel/ContentScrollRect/Viewport/Content/Friend(Clone)/'
# Every row has one path: its name and level texts come in row order.
names = [n.get('text') for n in nodes if n['path'] == base + 'Name']
levels = [n.get('text') for n in nodes if n['path'] == base + 'Level']
pictures = [n for n in nodes if n['path'] == base + 'Avatar']
rows = ['%s %s' % pair for pair in zip(names, levels)]
print('|'.join(rows))
PY
}
[ "$(rows friends.json)" = "Millbrook 3" ] || fail "friends.json rows: $(rows friends.json)"
has friends.json '"path":"MainCanvas/Popups/FriendsPopup/Panel/FacebookLoginButton","name":"FacebookLoginButton","active":true'
[ "$(rows friends-2.json)" = "Harbourside 12|Millbrook 3" ] || fail "friends-2.json rows: $(rows friends-2.json)"
grep -q '"path":"MainCanvas/Popups/FriendsPopup/Panel/FacebookLoginButton"' friends-2.json && fail "the log-in button still shows"
has friends-dump.json '"socialId":"100002"'
grep -q 'OpenURL: https://www.facebook.com/' "$err" || fail "the page button opened nothing"
restart_and_dump_save again.json "dump-social social-again.json"
has social-again.json '"loggedIn":true'
true
