# Sourced by run-game.sh in the data folder: with a notch and a 60-pixel home bar the main screen still stacks
# without overlaps, and the gift holder stays in the middle of the navigation bar's band, clear of the home bar.
source "$(dirname "$check")/safe-area.check.sh"
python3 - board.json <<'PY' || fail "the gift holder is beside the band: $(cat holder.txt)"
import json, sys
rects = {o['path']: o['rect'] for o in json.load(open(sys.argv[1]))['objects'] if 'rect' in o}
holder, band = rects['MainCanvas/GiftHolder'], rects['MainCanvas/NavigationBar/Band']
open('holder.txt', 'w').write('holder %s, band %s' % (holder, band))
inside = band['y'] <= holder['y'] and holder['y'] + holder['height'] <= band['y'] + band['height']
sys.exit(0 if band['y'] >= 60 and inside else 1)
PY
