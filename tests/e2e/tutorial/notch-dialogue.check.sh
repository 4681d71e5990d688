# Sourced by run-game.sh in the data folder: the dialogue box is shown and overlaps neither the header nor
# the board (rectangles of the tree dump, y up).
[ -s notch-dialogue.png ] || fail "no screenshot"
python3 - tree.json <<'PY' || fail "the dialogue box overlaps: $(cat boxes.txt)"
import json, sys
rects = {o['path']: o['rect'] for o in json.load(open(sys.argv[1]))['objects'] if 'rect' in o}
header, box, board = (rects[p] for p in ('MainCanvas/SafeArea/ResourceHeader', 'MainCanvas/Popups/Dialogue',
                                         'MainCanvas/BoardsCollectionView'))
open('boxes.txt', 'w').write('header %s, box %s, board %s' % (header, box, board))
sys.exit(0 if box['y'] + box['height'] <= header['y'] and box['y'] >= board['y'] + board['height'] else 1)
PY
