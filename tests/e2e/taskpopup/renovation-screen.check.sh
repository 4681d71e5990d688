# The screen waited with no piece shown and no tap; after the tap it closed, the next task's request showed,
# the task was completed once and paid once (coins +10, experience +5). A second start keeps the completion.
balance() { compact "$1" | sed -n "s/.*\"$2\":\([0-9]*\).*/\1/p"; }
has garden-wait.json '"renovationScreen":{"open":true,"chain":"GardenRenovates","task":"GardenRenovates1"'
has garden-wait.json '"pieces":\[{"name":"GardenRenovates1","alpha":0.0},{"name":"GardenRenovates2","alpha":0.0},{"name":"GardenRenovates3_GardenRenovates4","alpha":0.0}\],"tapped":false'
has closed.json '"popups":\["TaskPresentation"\]'
has closed.json '"renovationScreen":{"open":false'
has save.json '{"TaskID":"GardenRenovates1","CompletionTimes":1},{"TaskID":"GardenRenovates2","IsActive":true}'
[ "$(balance balances.json SC)" = "$(( $(balance start.json SC) + 10 ))" ] || fail "coins: $(cat start.json) $(cat balances.json)"
[ "$(balance balances.json experience)" = "$(( $(balance start.json experience) + 5 ))" ] || fail "experience: $(cat balances.json)"
[ -s garden-wait.png ] || fail "no screenshot"

restart_and_dump_save again.json
has again.json '{"TaskID":"GardenRenovates1","CompletionTimes":1},{"TaskID":"GardenRenovates2","IsActive":true}'
