# Sourced by run-game.sh in the data folder. The minimum's popup opened by itself with 58 gems and the
# button pressable; the purchase paid them (30 + 58) and ended the vault bought; a second start keeps the
# gems and shows no vault badge.
for png in vault-min-reached.png vault-collect.png; do [ -s "$png" ] || fail "no $png"; done
grep -A8 '"name": "CollectAmountLabel"' min-reached.json | grep -q '"text": "58"' || fail "the popup does not show 58 gems"
grep -A14 '"name": "PurchaseButton"' min-reached.json | grep -q '"interactable": true' || fail "the purchase button is greyed"
grep -q '"text": "58"' collect.json || fail "the collect screen does not show 58 gems"
has balances.json '"HC":88,'
grep -q '"hasPurchased":true' save.json || fail "the vault is not saved as bought: $(grep -o '"vaultSave":{[^}]*}' save.json)"
has vault.json '"isActive":false'
has vault.json '"badge":false'
printf 'wait 240\nexpect-node MainCanvas/SceneScripts\ndump-balances again-balances.json\ndump-vault again.json\nquit\n' > again.txt
run_again again.txt
has again-balances.json '"HC":88,'
has again.json '"hasPurchased":true'
has again.json '"badge":false'
