# Sourced by run-game.sh in the data folder. The start marked the tutorial started, started its first task
# and accepted the chain; the forced spawn put a Tool1 beside the generator, which then made the Tool2 of
# the first task; the claim completed the task once and saved step 6. A second start resumes at step 6.
part() { python3 -c "import json,sys; print(json.dumps(json.load(open(sys.argv[1])).get('tutorialSave', {}).get('NewTildaRenovatesTutorialSave'), separators=(',', ':')))" "$1"; }
[ -s second-tutorial.png ] && [ -s town.png ] && [ -s six.png ] || fail "no screenshots"
[ "$(part start.json)" = '{"isStarted":true}' ] || fail "at the start the part is $(part start.json)"
has start.json '{"TaskID":"NewTildaRenovates1","IsActive":true}'
has start.json '{"TaskChainID":"NewTildaRenovates","IsAccepted":true}'
has start-tree.json '"text":"Dragatoolboxontotheotheronetomergethem!"'
! grep -q 'IntroCutsceneUIRoot(Clone)' start-tree.json || fail "the intro is still open"
[ "$(slot four.json 34)" = '{"itemDataName":"Tool1"}' ] || fail "no spawned Tool1 on 34: $(slot four.json 34)"
slot four.json 35 | grep -q '"itemDataName":"ToolBox4".*"itemsRemaining":15' || fail "35: $(slot four.json 35)"
[ "$(part five.json)" = '{"isStarted":true,"stepIndex":5}' ] || fail "after the board steps $(part five.json)"
[ "$(slot five.json 26)" = '{"itemDataName":"Tool2"}' ] || fail "26: $(slot five.json 26)"
[ "$(part six.json)" = '{"isStarted":true,"stepIndex":6}' ] || fail "after the claim $(part six.json)"
has six.json '{"TaskID":"NewTildaRenovates1","CompletionTimes":1}'
has six.json '{"TaskID":"NewTildaRenovates2","IsActive":true}'
has six-tree.json '"text":"Tapthetoolboxforanothertool."'
restart_and_dump_save resumed.json "dump-tree resumed-tree.json"
[ "$(part resumed.json)" = '{"isStarted":true,"stepIndex":6}' ] || fail "after a restart $(part resumed.json)"
[ "$(compact resumed.json | grep -o '"TaskID":"NewTildaRenovates1"' | wc -l)" = 1 ] || fail "a second first task"
has resumed.json '{"TaskID":"NewTildaRenovates2","IsActive":true}'
has resumed-tree.json '"text":"Tapthetoolboxforanothertool."'
! grep -q 'IntroCutsceneUIRoot(Clone)' resumed-tree.json || fail "the intro showed again"
