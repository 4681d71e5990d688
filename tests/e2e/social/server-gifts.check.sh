# Sourced by run-game.sh in the data folder. The gifts screen listed Gems 25 and Energy2 x 3 (the lower-case
# "gems" skipped with a warning); 30 + 25 gems; three more Energy2 first in the gift box; after the next
# start no gifts wait and no screen shows; a new start of the folder keeps the gems and the gift box. The inbox opens with no mails and closes; its
# button never shows.
[ -s gifts.png ] || fail "no gifts.png"
python3 - <<'PY' || fail "the gifts screen does not show Gems 25 and Energy2 x 3: $(grep -o '"path":"GiftsRewardsUIRoot[^"]*Rewards/[^"]*"[^}]*' gifts.json)"
import json, sys
tree = json.load(open('gifts.json'))
nodes = tree['objects'] if isinstance(tree, dict) else tree
amounts = [n.get('text') for n in nodes if n['path'].startswith('GiftsRewardsUIRoot(Clone)/Content/Rewards/') and n['path'].endswith('/Amount')]
sys.exit(0 if amounts == ['25', '3'] else 1)
PY
grep -q 'Unexpected identifier: gems' "$err" || fail "no warning for the lower-case gems"
has balances.json '"HC":55'
python3 - <<'PY' || fail "the gift box does not start with three more Energy2: $(python3 -c "import json;print(json.load(open('save.json'))['giftBoxSave'])")"
import json, sys
ids = json.load(open('save.json'))['giftBoxSave']['ItemIDs']
sys.exit(0 if ids[:3] == ['Energy2'] * 3 and 'Energy2' not in ids[3:] else 1)
PY
has again.json '^\[\]$'
has again-balances.json '"HC":55'
grep -q 'GiftsRewardsUIRoot' again-tree.json && fail "the gifts screen opened again"
[ -s inbox.png ] || fail "no inbox.png"
has inbox.json '"path":"MainCanvas/Popups/PlayerInboxPopup/Panel/Title","name":"Title","active":true'
grep -q '"path":"MainCanvas/Popups/PlayerInboxPopup/Panel/Mails/' inbox.json && fail "the inbox lists mails"
grep -q '"path":"MainCanvas/Popups/PlayerInboxPopup"' closed.json && fail "the inbox did not close"
grep -q '"path":"MainCanvas/SafeArea/PlayerInboxButton"' inbox.json && fail "the inbox button shows"
restart_and_dump_save third.json
python3 - <<'PY' || fail "a new start lost the gifts: $(python3 -c "import json;s=json.load(open('third.json'));print(s['generalSave'], s['giftBoxSave'])")"
import json, sys
s = json.load(open('third.json'))
ok = s['giftBoxSave']['ItemIDs'][:3] == ['Energy2'] * 3 and s['generalSave']['Gems'] == 55
sys.exit(0 if ok else 1)
PY
true
