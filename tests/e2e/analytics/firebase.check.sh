# One record a line: "CALL NAME PARAMETERS" with the parameters as [[name, value], ...].
lines=$(python3 - firebase.json <<'PY'
import json, sys
for r in json.load(open(sys.argv[1])):
    print(r["call"], r["name"], json.dumps([[p["name"], p["value"]] for p in r["parameters"]], separators=(",", ":")))
PY
)
first=$(printf '%s\n' "$lines" | sed -n 1p)
second=$(printf '%s\n' "$lines" | sed -n 2p)
user=$(printf '%s\n' "$first" | sed -n 's/^SetUserId  \[\["user_id","\([^"]*\)"\]\]$/\1/p')
[ -n "$user" ] || fail "the user id is not first: $first"
[ "$second" = 'SetAnalyticsCollectionEnabled  [["enabled",true]]' ] || fail "collection not second: $second"
# The log-in was raised before the game context: no player state follows it.
printf '%s\n' "$lines" | grep -qx 'LogEvent login \[\["method","Device"\]\]' || fail "login: $lines"
hash=$(printf '%s\n' "$lines" | sed -n 's/^SetUserProperty configHash \[\["value","\([^"]*\)"\]\]$/\1/p' | head -1)
# The game server's hashes are 32 hex digits, so the property holds the whole hash (a longer one is cut to 36).
printf '%s' "$hash" | grep -qx '[0-9a-f]\{32\}' || fail "configHash '$hash'"
printf '%s\n' "$lines" | grep -qx 'LogEvent tutorial_begin \[\["tutorial_id","Tutorial1"\]\]' || fail "tutorial_begin: $lines"
hc=$(compact b.json | sed -n 's/.*"HC":\([0-9]*\).*/\1/p')
sc=$(compact b.json | sed -n 's/.*"SC":\([0-9]*\).*/\1/p')
task='LogEvent task_started [["task_name","tildarenovates"],["level",1],["task_id","tildarenovates_1"],["player_level",1],'
task="$task[\"player_xp\",0],[\"hc_amount\",$hc],[\"sc_amount\",$sc],"
printf '%s\n' "$lines" | grep -F "$task" | grep -q '\["energy_amount",[0-9]*\],\["energy_1",[0-9]*\],\["energy_2",[0-9]*\],\["energy_3",[0-9]*\],\["energy_4",[0-9]*\],\["energy_5",[0-9]*\]\]$' ||
  fail "task_started with the player's state: $(printf '%s\n' "$lines" | grep task_started)"
[ "$(printf '%s\n' "$lines" | grep '^SetUserProperty player_level' | tail -1)" = 'SetUserProperty player_level [["value","1"]]' ] ||
  fail "player_level after the resume: $lines"
printf '%s\n' "wait 720" "expect-node MainCanvas/SceneScripts" "quit" > again.txt
run_again again.txt
true
