# Sourced by run-game.sh in the data folder (which fails the run on an exception line): the level-up screen
# was up at the quit; the next start has the second task completed, level 2 and the tutorial at step 12.
step() { python3 -c "import json,sys; print(json.load(open(sys.argv[1])).get('tutorialSave', {}).get('TutorialStep', 0))" "$1"; }
grep -q '"path": "LevelUpUIRoot(Clone)"' lu.json || fail "no level-up screen at the quit"
[ -s levelup.png ] || fail "no screenshot"
restart_and_dump_save again.json
has again.json '{"TaskID":"TildaRenovates2","CompletionTimes":1}'
has again.json '"generalSave":{"Level":2'
[ "$(step again.json)" = 12 ] || fail "after the restart the saved step is $(step again.json)"
