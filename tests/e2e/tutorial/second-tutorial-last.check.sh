# Sourced by run-game.sh in the data folder. The tap saved the last step and completed the tutorial; the
# second start shows no tutorial text and starts no task.
part() { python3 -c "import json,sys; print(json.dumps(json.load(open(sys.argv[1])).get('tutorialSave', {}).get('NewTildaRenovatesTutorialSave'), separators=(',', ':')))" "$1"; }
[ -s last.png ] || fail "no screenshot"
has last-tree.json '"text":"Youknowthebasicsnow.Havefunrenovating!"'
[ "$(part done.json)" = '{"isStarted":true,"stepIndex":16}' ] || fail "after the tap $(part done.json)"
has done.json '"tutorialSave":{"IsCompleted":true'
restart_and_dump_save again.json "dump-tree again-tree.json"
has again.json '"tutorialSave":{"IsCompleted":true'
! compact again-tree.json | grep -q 'Youknowthebasicsnow' || fail "the last text showed again"
tasks() { python3 -c "import json,sys; print(sorted(t['TaskID'] for t in json.load(open(sys.argv[1]))['taskSave']['Tasks'] if t.get('IsActive')))" "$1"; }
[ "$(tasks again.json)" = "$(tasks done.json)" ] || fail "the second start changed the tasks: $(tasks again.json)"
! compact again.json | grep -q '"TaskID":"NewTildaRenovates1","IsActive":true' || fail "the first task started again"
