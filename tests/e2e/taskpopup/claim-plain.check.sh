# The thank-you popup waited for the tap with nothing completed yet; after it the task was completed and
# paid (coins +10, experience +5) and the next task's request showed; in the end no popup is left and the
# claim lock is free. A second start keeps the completion.
compact() { tr -d ' \n' < "$1"; }
has() { compact "$1" | grep -q "$2" || fail "$1: $(cat "$1")"; }
balance() { compact "$1" | sed -n "s/.*\"$2\":\([0-9]*\).*/\1/p"; }
has thanks.json '"completingTask":true'
has thanks.json '"popups":\["TaskCompletion"\]'
has request.json '"popups":\["TaskPresentation"\]'
has save.json '"Tasks":\[{"TaskID":"TildaRenovates1","CompletionTimes":1},{"TaskID":"TildaRenovates2","IsActive":true}'
has claimed.json '"completingTask":false'
has claimed.json '"popups":\[\]'
[ "$(balance balances.json SC)" = "$(( $(balance start.json SC) + 10 ))" ] || fail "coins: $(cat start.json) $(cat balances.json)"
[ "$(balance balances.json experience)" = "$(( $(balance start.json experience) + 5 ))" ] || fail "experience: $(cat balances.json)"
[ -s thanks.png ] && [ -s request.png ] || fail "a screenshot is missing"

cat > again.txt <<'SCRIPT'
wait 720
expect-node MainCanvas/SceneScripts
dump-save again.json
quit
SCRIPT
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2>> "$err" || fail "second run: $(tail -5 "$err")"
has again.json '"Tasks":\[{"TaskID":"TildaRenovates1","CompletionTimes":1},{"TaskID":"TildaRenovates2","IsActive":true}'
