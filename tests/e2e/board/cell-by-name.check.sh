# Sourced by run-game.sh in the data folder: the selection frame surrounds the tapped cell.
rect() { grep -A8 "\"path\": \"$1\"," selected.json | sed -n 's/.*"\([xy]\|width\|height\)": \([0-9.-]*\).*/\1=\2/p' | tr '\n' ' '; }
board=MainCanvas/BoardsCollectionView/BoardsScrollSnap/Content/Board0
[ -s selected.png ] || fail "no screenshot"
cell=$(rect "$board/Tiles/Tile_21")
[ -n "$cell" ] || fail "no Tile_21 on board 0"
# The frame is the cell grown by 5 on each side and 4 units lower.
expected=$(echo "$cell" | awk '{ split($0, f, /[ =]/); printf "x=%.1f y=%.1f width=%.1f height=%.1f ", f[2] - 5, f[4] - 9, f[6] + 10, f[8] + 10 }')
[ "$(rect MainCanvas/BoardsCollectionView/Selector)" = "$expected" ] ||
  fail "the frame is at $(rect MainCanvas/BoardsCollectionView/Selector), expected $expected around the cell at $cell"
