# Sourced by run-game.sh in the data folder. Logged in as 100001 with a game-server user; the save holds
# the reward given and one reminder, and the chest is the gift box's next gift; a second start is still
# logged in as the same user and shows no connect screen.
unexpected=$(grep -E '(^|[^a-z])(Error|Exception)' "$err" | grep -v 'authenticate/facebook answered 404' |
  grep -v '^NakamaTWDebugLogger.ErrorFormat:')
[ -z "$unexpected" ] || fail "errors in the log: $unexpected"
for png in connect.png success.png; do [ -s "$png" ] || fail "no $png"; done
has social.json '"loggedIn":true'
has social.json '"account":"100001"'
has social.json '"isLinkingInProgress":false'
user=$(compact social.json | sed -n 's/.*"userId":"\([^"]*\)".*/\1/p')
[ -n "$user" ] || fail "no game-server user: $(cat social.json)"
compact save.json | grep -q '"facebookSave":{"hasGivenLogInReward":true,"logInReminderShownCount":1' ||
  fail "facebookSave: $(compact save.json | grep -o '"facebookSave":{[^}]*}')"
compact save.json | grep -q '"giftBoxSave":{"ItemIDs":\[[^]]*"Chest1"\]' ||
  fail "giftBoxSave: $(compact save.json | grep -o '"giftBoxSave":{[^}]*}')"
grep -q 'token' social.json && fail "the dump shows a token"
printf 'wait 720\nexpect-node MainCanvas/SceneScripts\ndump-social again.json\ndump-tree again-tree.json\nquit\n' > again.txt
run_again again.txt
unexpected=$(grep -E '(^|[^a-z])(Error|Exception)' "$err" | grep -v 'authenticate/facebook answered 404' |
  grep -v '^NakamaTWDebugLogger.ErrorFormat:')
[ -z "$unexpected" ] || fail "errors in the second run's log: $unexpected"
has again.json '"loggedIn":true'
has again.json "\"userId\":\"$user\""
grep -q 'FacebookConnectUIRoot' again-tree.json && fail "the connect screen opened again"
true
