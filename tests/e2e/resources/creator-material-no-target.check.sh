# Sourced by run-game.sh in the data folder. Without a toolbox the parts are kept all the same.
[ -s no-target.png ] || fail "no no-target.png"
balance() {
  python3 -c "import json,sys; s=json.load(open(sys.argv[1])); print(s.get('playerResourcesSave',{}).get('resources',{}).get('resources',{}).get('CUR_ToolBoxPiece',0))" "$1"
}
[ "$(balance no-target.json)" = 10 ] || fail "parts saved: $(balance no-target.json)"
! grep -q '"path": "CreatorMaterialCollectionWithoutTargetUIRoot(Clone)"' closed.json || fail "the screen stayed up"
restart_and_dump_save again.json
[ "$(balance again.json)" = 10 ] || fail "after a new start: $(balance again.json)"
