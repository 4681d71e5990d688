# Sourced by run-game.sh in the data folder. The shipped settings are in force and enabled, the save holds
# no vault; a second start on the same folder shows the same.
check_vault() {
  has "$1" '"enabled":true'
  has "$1" '"UnlockLevel":5,'
  has "$1" '"MinTargetAmount":50,'
  has "$1" '"MaxTargetAmount":150,'
  has "$1" '"activeDurationSeconds":259200.0'
  has "$1" '"ProductIdentifier":"vault_offer"'
  has "$1" '"vault":null'
  ! grep -q '"vaultSave"' "$2" || fail "$2 holds a vault: $(cat "$2")"
}
check_vault v.json s.json
printf 'wait 720\nexpect-node MainCanvas/SceneScripts\ndump-vault v2.json\ndump-save s2.json\nquit\n' > again.txt
run_again again.txt
check_vault v2.json s2.json
