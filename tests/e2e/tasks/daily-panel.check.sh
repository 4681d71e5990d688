# Sourced by run-game.sh in the data folder. The card showed the chain's last task, ticked and completable;
# the preview showed the chain's items; the chest showed the chain's rewards, already paid when it opened;
# afterwards the chain is completed and the popup shows the countdown; a second start keeps all of it.
panel() { python3 -c "import json,sys; p=json.load(open('$1'))['panel']; print(json.dumps(p.get('$2'), separators=(',', ':')))"; }
[ "$(panel panel.json face)" = '"card"' ] || fail "face: $(panel panel.json face)"
[ "$(panel panel.json count)" = '"2/3"' ] || fail "count: $(panel panel.json count)"
[ "$(panel panel.json index)" = '"3"' ] || fail "index: $(panel panel.json index)"
[ "$(panel panel.json completeInteractable)" = true ] || fail "the complete button is off"
[ "$(panel panel.json wanted)" = '["Plant3"]' ] || fail "wanted: $(panel panel.json wanted)"
[ "$(panel panel.json checked)" = '[true]' ] || fail "ticks: $(panel panel.json checked)"
[ "$(panel panel.json rewards)" = '["money","experience"]' ] || fail "rewards: $(panel panel.json rewards)"
case "$(panel panel.json date)" in '"Su"'|'"Mo"'|'"Tu"'|'"We"'|'"Th"'|'"Fr"'|'"Sa"') ;; *) fail "date: $(panel panel.json date)" ;; esac
for shot in daily-panel.png daily-preview.png daily-rewards.png out-of-dailies.png; do [ -s "$shot" ] || fail "no $shot"; done
grep -q '"path": "DailyTaskRewardUIRoot.prefab(Clone)/Content/Items/Item"' preview.json || fail "the preview shows no item"

tray=$(python3 -c "import json; print(' '.join(json.load(open('chest.json'))['rewardsPopup']['tray']))")
python3 -c "import json,sys; r=json.load(open('chest.json'))['rewardsPopup']; sys.exit(0 if r['open'] and r['tray'][:3]==['Chest1','money','gems'] else 1)" ||
  fail "chest: $(compact chest.json | grep -o '"rewardsPopup":{[^}]*}')"
# Paid before the chest shows: the items in the gift box, 50 coins and 5 gems with the last task's 30 coins.
for item in $tray; do
  case "$item" in money|gems) ;; *) has at-chest.json "\"giftBoxSave\":{\"ItemIDs\":\[[^]]*\"$item\"" ;; esac
done
has at-chest.json '"Coins":80\b'
has at-chest.json '"Gems":5\b'
has save.json '"DailyTasks":\[{"Identifier":"DailyBake","CompletedTaskCount":3'
has save.json '"Coins":80\b'
[ "$(panel done.json open)" = false ] || fail "the events popup stayed open"
python3 -c "import json,sys; sys.exit(0 if not json.load(open('done.json'))['rewardsPopup']['open'] else 1)" || fail "the chest stayed open"
[ "$(panel again.json face)" = '"outOfDailies"' ] || fail "after the chain: $(panel again.json face)"

restart_and_dump_save again-save.json 'tap-node MainCanvas/NavigationBar/EventButton' 'wait 30' 'dump-daily again-daily.json'
has again-save.json '"DailyTasks":\[{"Identifier":"DailyBake","CompletedTaskCount":3'
has again-save.json '"Coins":80\b'
# A start gives one of today's chains not given yet: never the completed bakery again.
[ "$(panel again-daily.json chain)" != '"DailyBake"' ] || fail "the completed chain came back: $(compact again-daily.json)"
true
