# Sourced by run-game.sh in the data folder. The upgrade tutorial showed the small toolbox's bar with 10
# parts; its button upgraded the toolbox on slot 21 for them. The tutorial is not completed before its end,
# so a new start keeps the upgrade, the spent parts and the tutorial open.
for shot in upgrade-tutorial.png upgrade-button.png; do [ -s "$shot" ] || fail "no $shot"; done
cm() {
  python3 -c "import json,sys; s=json.load(open(sys.argv[1])); r=s.get('playerResourcesSave',{}).get('resources',{}).get('resources',{}); t=s.get('creatorMaterialSave',{}).get('CreatorCurrencyUpgradeTutorial',{}); print(r.get('CUR_ToolBoxPiece',0), t.get('IsCompleted',False))" "$1"
}
[ "$(cm upgrade.json)" = "0 False" ] || fail "parts and upgrade tutorial: $(cm upgrade.json)"
slot upgrade.json 21 | grep -q '"ToolBox2"' || fail "slot 21 holds $(slot upgrade.json 21), not ToolBox2"
restart_and_dump_save again.json
[ "$(cm again.json)" = "0 False" ] || fail "after a new start: $(cm again.json)"
slot again.json 21 | grep -q '"ToolBox2"' || fail "after a new start slot 21 holds $(slot again.json 21)"
