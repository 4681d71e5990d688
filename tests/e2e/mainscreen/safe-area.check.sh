# Sourced by run-game.sh in the data folder: the rectangles of the tree dump stack from the top without
# overlapping, and the tapped chest shows in the item bar.
[ -s safe-area.png ] && [ -s safe-area-selected.png ] || fail "no screenshots"
python3 - board.json <<'PY' || fail "the main screen overlaps: $(cat stack.txt)"
import json, sys
rects = {o['path']: o['rect'] for o in json.load(open(sys.argv[1]))['objects'] if 'rect' in o}
def rect(path): return rects[path]
order = ['MainCanvas/SafeArea/ResourceHeader/HeaderContent/Energy/Timer', 'MainCanvas/InfoPresenter',
         'MainCanvas/BoardsCollectionView', 'MainCanvas/NavigationBar/Band']
stack = [(p, rect(p)['y'], rect(p)['y'] + rect(p)['height']) for p in order]
open('stack.txt', 'w').write('\n'.join('%s %.1f..%.1f' % s for s in stack))
# Each one ends above the next one's top (y grows upwards).
sys.exit(0 if all(stack[i][1] >= stack[i + 1][2] for i in range(len(stack) - 1)) else 1)
PY
has selected.json '"infoBar":"item"'
