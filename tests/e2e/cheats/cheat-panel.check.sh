# Sourced by run-game.sh in the data folder. The panel's button added 100 gems to the seeded 30; a cancelled
# keyboard stored no hash and a done one the typed text, and went away; a second start keeps both.
num() { python3 -c "import json,sys; print(json.load(open('$1'))['$2'])"; }
active() { python3 -c "
import json,sys
paths={o['path'] for o in json.load(open('$1'))['objects'] if o.get('active', True)}
sys.exit(0 if '$2' in paths else 1)"; }
[ "$(num c.json HC)" = "130" ] || fail "Add100Gems did not add 100 gems: $(cat c.json)"
! grep -q Cheat_OverrideGameConfigsCheatHash canceled.json || fail "a cancelled keyboard stored the hash"
[ "$(num hash.json Cheat_OverrideGameConfigsCheatHash)" = "f00d" ] || fail "the typed hash was not stored: $(cat hash.json)"
! active keyboard-closed.json 'TouchScreenKeyboard' || fail "the keyboard stayed up after Done"
for png in panel.png keyboard.png; do [ -s "$png" ] || fail "no $png"; done
printf 'wait 300\ndump-balances again.json\ndump-prefs again-prefs.json\nquit\n' > again.txt
run_again again.txt
[ "$(num again.json HC)" = "130" ] || fail "a new start lost the gems: $(cat again.json)"
[ "$(num again-prefs.json Cheat_OverrideGameConfigsCheatHash)" = "f00d" ] || fail "a new start lost the hash"
