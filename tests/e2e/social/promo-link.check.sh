# Sourced by run-game.sh in the data folder. The WELCOME code paid 25 gems (30 -> 55) and two "Energy2" into
# the gift box, is saved claimed with its time, and the invite service signed in as the game-server user and
# took one claim; a second start keeps the entry and the gems.
[ -s promo.png ] || fail "no promo.png"
has promo-tree.json '"path":"MainCanvas/Popups/GenericRewardingPopup"'
has b.json '"HC":55'
python3 - <<'PY' || fail "the save does not hold one claimed WELCOME and two more Energy2: $(cat s.json)"
import json, sys
s = json.load(open('s.json'))
codes = s['playerMetadataSave']['promoCodes']
ok = len(codes) == 1 and codes[0]['code'] == 'WELCOME' and codes[0]['state'] == 1 and codes[0].get('claimedDate')
ok = ok and s['giftBoxSave']['ItemIDs'].count('Energy2') == 2
sys.exit(0 if ok else 1)
PY
python3 - <<'PY' || fail "the invite service did not sign in as the game-server user with one claim: $(cat i.json)"
import json, sys
i = json.load(open('i.json'))
ok = i['initialized'] and i['claims'] == ['WELCOME'] and i['identities'].get('Nakama') == i['userId'] and i['userId']
sys.exit(0 if ok else 1)
PY
grep -q 'token' i.json && fail "the dump shows a token"
printf 'wait 600\ndump-balances again-b.json\ndump-save again-s.json\nquit\n' > again.txt
run_again again.txt
has again-b.json '"HC":55'
python3 - <<'PY' || fail "the second start lost the entry: $(cat again-s.json)"
import json, sys
codes = json.load(open('again-s.json'))['playerMetadataSave']['promoCodes']
sys.exit(0 if len(codes) == 1 and codes[0]['state'] == 1 else 1)
PY
