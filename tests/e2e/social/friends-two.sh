#!/usr/bin/env bash
# Two players, one server: B (Harbourside, level 12) logs in with the social network as 100002. A (level 5)
# has B as a friend on the invite service: the friends window lists Harbourside at 12 without a picture;
# after A logs in from the window as 100001 (a friend of 100002) and a minute has passed, the window lists
# B once, now with the social network's picture. A new start of A's folder keeps the log-in.
# usage: friends-two.sh GAME SERVER CONTENT DATA_DIR SCRIPTS_DIR SEEDER
exe="$1" server="$2" content="$3" data="$4" scripts="$5" seeder="$6"
source "$(dirname "$0")/../sessions.sh"
"$seeder" "$data/a" level=5 || fail "seeding a failed"
"$seeder" "$data/b" level=12 town=Harbourside social=new teams-tutorials=done || fail "seeding b failed"
start_server "$server"
# The first social login of an id the server does not know yet is refused before the account is linked.
allowed='authenticate/facebook answered 404|NakamaTWDebugLogger\.ErrorFormat'
as() { local player="$1"; shift; prefs="$data/$player" session "$@" --server "$server_url"; }
compact() { tr -d ' \n' < "$1"; }
expect() { compact "$1" | grep -q "$2" || fail "$1 lacks $2: $(cat "$1")"; }

as b b-login friends-b-login.txt
expect b-social.json '"loggedIn":true'
b_id=$(python3 -c "import json;print(json.load(open('b-invites.json'))['identities']['Nakama'])") ||
  fail "B has no game-server id: $(cat b-invites.json)"

# A's session names B by the id B got.
mkdir -p "$data/gen"
cat > "$data/gen/a-friends.txt" <<SCRIPT
wait 720
invites-friend $b_id
tap-node MainCanvas/NavigationBar/SocialFoldout/FoldoutButton
wait 30
tap-node MainCanvas/NavigationBar/SocialFoldout/Tray/SocialButton
wait 120
screenshot a-friends.png
dump-tree a-friends.json
social-next accept 100001
tap-node MainCanvas/Popups/FriendsPopup/Panel/FacebookLoginButton
wait 30
tap-node FacebookConnectUIRoot(Clone)/Content/ConnectButton
wait 240
tap-node FacebookConnectSuccessUIRoot(Clone)/Content/ContinueButton
wait 30
clock +61
tap-node MainCanvas/Popups/FriendsPopup/Panel/CloseButton
wait 60
tap-node MainCanvas/NavigationBar/SocialFoldout/FoldoutButton
wait 30
tap-node MainCanvas/NavigationBar/SocialFoldout/Tray/SocialButton
wait 120
screenshot a-friends-2.png
dump-tree a-friends-2.json
dump-friends a-dump.json
quit
SCRIPT
cat > "$data/gen/a-again.txt" <<'SCRIPT'
wait 720
dump-social a-social.json
quit
SCRIPT
scripts="$data/gen"
as a a-friends a-friends.txt
as a a-again a-again.txt

row='"path":"MainCanvas/Popups/FriendsPopup/Panel/ContentScrollRect/Viewport/Content/Friend(Clone)/'
[ "$(compact a-friends.json | grep -o "${row}Name\"" | wc -l)" = 1 ] || fail "a-friends.json: not one row"
expect a-friends.json "${row}Name\",\"name\":\"Name\",\"active\":true,\"rect\":{[^}]*},\"text\":\"Harbourside\""
expect a-friends.json "${row}Level\",\"name\":\"Level\",\"active\":true,\"rect\":{[^}]*},\"text\":\"12\""
expect a-friends.json '"path":"MainCanvas/Popups/FriendsPopup/Panel/FacebookLoginButton","name":"FacebookLoginButton","active":true'
[ "$(compact a-friends-2.json | grep -o "${row}Name\"" | wc -l)" = 1 ] || fail "a-friends-2.json: not one row"
expect a-friends-2.json "${row}Name\",\"name\":\"Name\",\"active\":true,\"rect\":{[^}]*},\"text\":\"Harbourside\""
compact a-friends-2.json | grep -q '"path":"MainCanvas/Popups/FriendsPopup/Panel/FacebookLoginButton"' &&
  fail "the log-in button still shows"
expect a-dump.json "\"playerId\":\"$b_id\",\"socialId\":\"100002\",\"level\":12,\"townName\":\"Harbourside\""
expect a-social.json '"loggedIn":true'
[ -s a-friends.png ] && [ -s a-friends-2.png ] || fail "no screenshots"
grep -q 'POST /v2/rpc/\|GET /v2/user' "$data/server.err" || fail "the server never answered a lookup"
exit 0
