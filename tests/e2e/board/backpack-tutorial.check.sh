# Sourced by run-game.sh in the data folder: the pointer stood on the backpack item's cell, the tutorial is
# saved as prompted once the screen opened, the back key closed the screen, and a second start shows no
# pointer and keeps the flag.
prompted() { compact "$1" | grep -o '"BackpackTutorialPrompted":true'; }
rect_of() { compact "$1" | grep -o "\"path\":\"$2\"[^}]*\"rect\":{[^}]*}" | grep -o '"rect":{[^}]*}'; }
[ -s tutorial.png ] && [ -s opened.png ] || fail "no screenshots"
pointer=$(rect_of pointer-tree.json 'MainCanvas/Effects/HandPointer(Clone)')
cell=$(rect_of pointer-tree.json 'MainCanvas/BoardsCollectionView/BoardsScrollSnap/Content/Board0/Tiles/Tile_35')
[ -n "$pointer" ] && [ -n "$cell" ] || fail "no pointer ($pointer) or no cell 35 ($cell) in the tree"
x() { echo "$1" | sed -n 's/.*"x":\([-0-9.]*\).*/\1/p'; }
y() { echo "$1" | sed -n 's/.*"y":\([-0-9.]*\).*/\1/p'; }
awk -v px="$(x "$pointer")" -v cx="$(x "$cell")" 'BEGIN { d = px - cx; exit !(d > -150 && d < 150) }' ||
  fail "the pointer ($pointer) is not on the backpack's cell ($cell)"
[ -n "$(prompted tutorial.json)" ] || fail "BackpackTutorialPrompted is not saved: $(compact tutorial.json | grep -o '"backpackSave":{[^}]*}')"
compact closed-tree.json | grep -q 'BackpackUIRoot(Clone)' && fail "the back key left the backpack screen open"
restart_and_dump_save again.json 'wait 60' 'dump-tree again-tree.json'
[ -n "$(prompted again.json)" ] || fail "after a restart the tutorial is no longer prompted"
compact again-tree.json | grep -q 'HandPointer' && fail "after a restart a pointer shows again"
true
