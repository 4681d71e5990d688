# The engine's records: the tutorial's start and the first task's, values in the order sent.
has engine.json '"name":"tutorial_started","parameters":\[{"name":"tutorial_id","type":"text","value":"Tutorial1"}\]'
has engine.json '"name":"task_started","parameters":\[{"name":"level","type":"int","value":1},{"name":"task_name","type":"text","value":"tildarenovates"}\]'
# The attribution start: the customer is the analytics instance id, then init, start and the one-link domain.
has attribution.json '"call":"SetCustomerUserId","name":"","parameters":\[{"name":"customer_user_id","type":"text","value":"[0-9a-f]\{32\}"}\]'
calls=$(compact attribution.json | grep -o '"call":"[A-Za-z]*"' | head -4 | tr '\n' ' ')
[ "$calls" = '"call":"SetCustomerUserId" "call":"InitSdk" "call":"StartSdk" "call":"SetOneLinkCustomDomain" ' ] ||
  fail "attribution calls: $calls"
has attribution.json '"call":"SetOneLinkCustomDomain","name":"","parameters":\[{"name":"domain","type":"text","value":"go.quillmoor.local"}\]'
# Nothing of the engine went out before the start-up buffer was replayed at the attribution start.
log="$data/prefs/analytics/events.jsonl"
start=$(grep -n '"call":"StartSdk"' "$log" | head -1 | cut -d: -f1)
first=$(grep -n '"service":"engine"' "$log" | head -1 | cut -d: -f1)
[ -n "$start" ] && [ -n "$first" ] && [ "$start" -lt "$first" ] || fail "engine records before the start ($start, $first)"
key=$(sed -n 's/.*"DevKey": *"\([^"]*\)".*/\1/p' "$(dirname "$BASH_SOURCE")/../../../content/Attribution/attribution-settings.json")
[ -n "$key" ] || fail "no dev key in the settings"
grep -q "$key" "$log" && fail "the dev key is in the analytics log"
printf '%s\n' "wait 720" "expect-node MainCanvas/SceneScripts" "quit" > again.txt
run_again again.txt
true
