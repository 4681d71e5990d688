# The started task is active beside the first task; the unknown id was named on stderr. A second start keeps
# the started task.
has tasks.json '"active":\[.*{"id":"CafeRenovates1","chain":"CafeRenovates"'
grep -q 'start-task NoSuchTask7: no task has this id' "$err" || fail "no warning: $(tail -5 "$err")"

cat > again.txt <<'SCRIPT'
wait 720
expect-node MainCanvas/SceneScripts
dump-tasks again.json
quit
SCRIPT
run_again again.txt
has again.json '"active":\[.*{"id":"CafeRenovates1","chain":"CafeRenovates"'
