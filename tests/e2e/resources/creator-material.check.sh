# Sourced by run-game.sh in the data folder. The five parts are saved with the collect tutorial completed,
# the board's bar shows the small toolbox with 5 in its header, and a new start keeps both and shows no
# collection screen.
for shot in collect.png collect-hint.png collect-fly.png info.png; do [ -s "$shot" ] || fail "no $shot"; done
cm() {
  python3 -c "import json,sys; s=json.load(open(sys.argv[1])); r=s.get('playerResourcesSave',{}).get('resources',{}).get('resources',{}); t=s.get('creatorMaterialSave',{}).get('CreatorCurrencyCollectTutorial',{}); print(r.get('CUR_ToolBoxPiece',0), t.get('IsCompleted',False))" "$1"
}
[ "$(cm cm.json)" = "5 True" ] || fail "parts and collect tutorial saved: $(cm cm.json)"
bar() {
  python3 -c "import json,sys; t={o['path']:o.get('text') for o in json.load(open(sys.argv[1]))['objects']}; b='MainCanvas/InfoPresenter/ItemInfo/'; print(t.get(b+'Title'), '|', t.get(b+'CreatorCurrency/Amount'))" "$1"
}
[ "$(bar tree.json)" = "Small Toolbox Level 1 | 5" ] || fail "the board's bar: $(bar tree.json)"
! grep -q '"path": "CreatorMaterial[A-Za-z]*UIRoot(Clone)"' tree.json || fail "a creator-material screen is still up"
restart_and_dump_save again.json 'dump-tree again-tree.json'
[ "$(cm again.json)" = "5 True" ] || fail "after a new start: $(cm again.json)"
! grep -q '"path": "CreatorMaterial[A-Za-z]*UIRoot(Clone)"' again-tree.json || fail "a collection screen after a new start"
