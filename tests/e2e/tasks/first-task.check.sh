# Before: the first task runs, nothing found, not claimable. After the merge: its Tool2 is found, it can
# be claimed and is the one completable task, and the save holds it active; the same after the restart.
task='"id":"TildaRenovates1","chain":"TildaRenovates"'
compact before.json | grep -q "\"active\":\[{$task,\"accepted\":false,\"completions\":0,\"itemsGot\":0,\"wanted\":1,\"completable\":false}\]" ||
  fail "before: $(compact before.json | grep -o '"loaded".*')"
compact before.json | grep -q '"completableTasks":\[\]' || fail "before: $(compact before.json | grep -o '"loaded".*')"
for f in after.json after-restart.json; do
  compact "$f" | grep -q "\"active\":\[{$task,\"accepted\":true,\"completions\":0,\"itemsGot\":1,\"wanted\":1,\"completable\":true}\]" ||
    fail "$f: $(compact "$f" | grep -o '"loaded".*')"
  compact "$f" | grep -q '"completableTasks":\["TildaRenovates1"\]' || fail "$f: $(compact "$f" | grep -o '"loaded".*')"
done
compact save.json | grep -q '"Tasks":\[{"TaskID":"TildaRenovates1","IsActive":true}\]' ||
  fail "save: $(compact save.json | grep -o '"taskSave":{[^]]*\]')"
slot save.json 21 | grep -q '"itemDataName":"Tool2"' || fail "slot 21: $(slot save.json 21)"
[ -s first-task.png ] || fail "no screenshot"
