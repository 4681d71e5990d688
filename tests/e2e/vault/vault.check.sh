# Sourced by run-game.sh in the data folder. The Started popup shows the targets with its button greyed;
# three merges collect 10 gems and clear the count; the badge reopens the popup with them; a second start
# keeps the vault and its badge.
for png in vault-started.png vault-gems.png vault-reopened.png; do [ -s "$png" ] || fail "no $png"; done
popup_text() { grep -A8 "\"name\": \"$2\"" "$1" | grep -o '"text": "[^"]*"' | head -1; }
[ "$(popup_text started.json CollectAmountLabel)" = '"text": "0"' ] || fail "started: $(popup_text started.json CollectAmountLabel)"
[ "$(popup_text started.json MinTargetAmountLabel)" = '"text": "50"' ] || fail "no minimum of 50"
[ "$(popup_text started.json MaxTargetAmountLabel)" = '"text": "150"' ] || fail "no maximum of 150"
grep -A12 '"name": "PurchaseButton"' started.json | grep -q '"interactable": false' || fail "the purchase button is not greyed"
has vault.json '"collectedAmount":10,'
has vault.json '"mergeCount":0,'
has vault.json '"hasSeenVaultPopup":true'
has vault.json '"badge":true'
[ "$(popup_text reopened.json CollectAmountLabel)" = '"text": "10"' ] || fail "reopened: $(popup_text reopened.json CollectAmountLabel)"
printf 'wait 240\nexpect-node MainCanvas/SceneScripts\ndump-vault again.json\nquit\n' > again.txt
run_again again.txt
has again.json '"collectedAmount":10,'
has again.json '"isActive":true'
has again.json '"badge":true'
