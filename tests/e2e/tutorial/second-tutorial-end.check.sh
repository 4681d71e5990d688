# Sourced by run-game.sh in the data folder. Each step saved the next one; the third task's claim levelled
# up, its mystery box came out of the gift holder first and was opened, the gem was collected, and the last
# tap completed the tutorial. A second start shows no tutorial text.
step() { python3 -c "import json,sys; print(json.load(open(sys.argv[1])).get('tutorialSave', {}).get('NewTildaRenovatesTutorialSave', {}).get('stepIndex', 0))" "$1"; }
for shot in step10 ready level-up step12 step13 collect; do [ -s "$shot.png" ] || fail "no $shot.png"; done
has step10.json '"text":"Tapthebigtoolbox."'
[ "$(step step11.json)" = 11 ] || fail "after the spawn the step is $(step step11.json)"
has ready.json '"text":"Ataskisready!Openthetasksandclaimit."'
[ "$(step step12.json)" = 12 ] || fail "after the claim the step is $(step step12.json)"
has step12.json '{"TaskID":"NewTildaRenovates3","CompletionTimes":1}'
has step12.json '"ItemIDs":\["Bucket1","Tool2","PurpleMysteryBox1"\]'
[ "$(step step13.json)" = 13 ] || fail "after the gift the step is $(step step13.json)"
slot step13.json 44 | grep -q '"itemDataName":"PurpleMysteryBox1"' || fail "44: $(slot step13.json 44)"
[ "$(step step14.json)" = 14 ] || fail "after the box the step is $(step step14.json)"
has collect.json '"text":"Tapittocollectit!"'
[ "$(step step15.json)" = 15 ] || fail "after the gem the step is $(step step15.json)"
[ "$(slot step15.json 2)" = '{"itemDataName":""}' ] || fail "the gem stayed: $(slot step15.json 2)"
has last.json '"text":"Youknowthebasicsnow.Havefunrenovating!"'
[ "$(step done.json)" = 16 ] || fail "after the last tap the step is $(step done.json)"
has done.json '"tutorialSave":{"IsCompleted":true'
restart_and_dump_save again.json "dump-tree again-tree.json"
! compact again-tree.json | grep -q 'Youknowthebasicsnow' || fail "the last text showed again"
