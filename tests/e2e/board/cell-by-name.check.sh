# Sourced by run-game.sh in the data folder: the selection frame covers the tapped cell.
rect() { grep -A8 "\"path\": \"$1\"," selected.json | sed -n 's/.*"\([xy]\|width\|height\)": \([0-9.-]*\).*/\1=\2/p' | tr '\n' ' '; }
board=MainCanvas/BoardsCollectionView/BoardsScrollSnap/Content/Board0
[ -s selected.png ] || fail "no screenshot"
cell=$(rect "$board/Tiles/Tile_21")
[ -n "$cell" ] || fail "no Tile_21 on board 0"
[ "$(rect MainCanvas/BoardsCollectionView/Selector)" = "$cell" ] ||
  fail "the frame is at $(rect MainCanvas/BoardsCollectionView/Selector), the cell at $cell"
