# The social network: the game-server user, automatic logging on, then the shop's opening alone.
user=$(compact social.json | sed -n 's/.*"userId":"\([^"]*\)".*/\1/p')
[ -n "$user" ] || fail "no game-server user: $(cat social.json)"
has live.json "\"userId\":\"$user\""
calls=$(compact fb.json | grep -o '"call":"[A-Za-z]*","name":"[a-z_]*"' | tr '\n' ' ')
[ "$calls" = '"call":"SetUserID","name":"" "call":"SetAutoLogAppEventsEnabled","name":"" "call":"LogAppEvent","name":"shop_ui_open" ' ] ||
  fail "social network calls: $calls"
has fb.json "\"call\":\"SetUserID\",\"name\":\"\",\"parameters\":\[{\"name\":\"user_id\",\"type\":\"text\",\"value\":\"$user\"}\]"
has fb.json '"call":"SetAutoLogAppEventsEnabled","name":"","parameters":\[{"name":"enabled","type":"bool","value":true}\]'
has fb.json '"name":"shop_ui_open","parameters":\[\]'
# The attribution service: the shop's opening too.
has af.json '"call":"SendEvent","name":"shop_ui_open","parameters":\[\]'
# Live-ops: one attribute list from the seeded save.
[ "$(compact lo.json | grep -o '"call":"SetAttributes"' | wc -l)" = 1 ] || fail "attribute lists: $(cat lo.json)"
has lo.json '{"name":"level","type":"INTEGER","value":4}'
has lo.json '{"name":"gems","type":"INTEGER","value":30}'
has lo.json '{"name":"tutorial_completed","type":"BOOLEAN","value":true}'
# The start waited for the session and the configs; the shop gets the bundle two configs name once.
has live.json '"started":true'
has live.json '"bundleIds":\["db_gold","db_gems"\]'
grep -q "timeouted" "$err" && fail "the live-ops start timed out"
key=$(sed -n 's/.*"ApiKey": *"\([^"]*\)".*/\1/p' "$(dirname "$BASH_SOURCE")/../../../content/LiveOps/liveops-settings.json")
[ -n "$key" ] || fail "no API key in the settings"
grep -q "$key" "$data/prefs/analytics/events.jsonl" live.json && fail "the API key is in a record"
true
