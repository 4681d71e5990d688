# Sourced by run-game.sh in the data folder: one chain given, completed 0; the save holds its model with the
# deadline in ticks and the chain accepted; one task later the count is 1, the next task current and the
# first task's coins and experience paid; a second start keeps the same chain without a second draw.
balance() { sed -n "s/.*\"$2\": *\([0-9-]*\).*/\1/p" "$1"; }
field() { compact "$1" | sed -n "s/.*\"active\":{[^}]*\"$2\":\([^,}]*\).*/\1/p"; }
has before.json '"unlocked":true,"unlockLevel":8'
has before.json '"active":{"id":"Daily\(Bake\|Garden\)","completed":0,"total":3'
chain=$(field before.json id | tr -d '"')
[ "$(field before.json currentTask)" = "\"${chain}1\"" ] || fail "current task: $(cat before.json)"
has first.json "\"DailyTasks\":\[{\"Identifier\":\"$chain\",\"Deadline\":[0-9]*,\"HasMigratedEndTimeToDeadline\":true}\]"
has first.json "{\"TaskChainID\":\"$chain\",\"IsAccepted\":true}"
has first.json "{\"TaskID\":\"${chain}1\",\"IsActive\":true}"
tr -d ' \n' < screen.json | grep -q '"eventLocked":false,"eventUnlockLevel":8' || fail "events button: $(cat screen.json)"
[ -s events.png ] || fail "no screenshot"
has after.json "\"active\":{\"id\":\"$chain\",\"completed\":1,\"total\":3"
[ "$(field after.json currentTask)" = "\"${chain}2\"" ] || fail "after: $(cat after.json)"
[ "$(( $(balance after-balances.json SC) - $(balance first-balances.json SC) ))" = 10 ] ||
  fail "coins: $(cat first-balances.json) then $(cat after-balances.json)"
[ "$(( $(balance after-balances.json experience) - $(balance first-balances.json experience) ))" = 5 ] ||
  fail "experience: $(cat first-balances.json) then $(cat after-balances.json)"

restart_and_dump_save again-save.json 'dump-daily again.json'
has again.json "\"active\":{\"id\":\"$chain\",\"completed\":1,\"total\":3"
[ "$(compact again-save.json | grep -o '"Identifier":"Daily[A-Za-z]*"' | wc -l)" = 1 ] ||
  fail "a second chain was drawn: $(compact again-save.json | grep -o '"DailyTasks":\[[^]]*\]')"
