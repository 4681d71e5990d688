# Sourced by run-game.sh in the data folder. The debug text screen showed its text and closed; the gems range took the typed maximum 250 and the slider at its
# right end wrote 250 gems; space hid the popup with the DBG button still hidden and showed it again; the
# close button brought the DBG button back; the restart kept the balance; a second start keeps both the
# balance and the limit.
num() { python3 -c "import json,sys; print(json.load(open('$1'))['$2'])"; }
active() { python3 -c "
import json,sys
paths={o['path'] for o in json.load(open('$1'))['objects'] if o.get('active', True)}
sys.exit(0 if '$2' in paths else 1)"; }
[ "$(num b.json HC)" = "250" ] || fail "the gems range did not set 250 gems: $(cat b.json)"
[ "$(num p.json Cheat_Gems_MaxValue)" = "250" ] || fail "the gems maximum was not stored: $(cat p.json)"
! active hidden.json 'DebugUtilityCanvas(Clone)/DebugPopup' || fail "space left the popup open"
! active hidden.json 'DebugUtilityCanvas(Clone)/DebugButton' || fail "space brought the DBG button back"
active shown.json 'DebugUtilityCanvas(Clone)/DebugPopup' || fail "a second space did not show the popup"
! active shown.json 'DebugUtilityCanvas(Clone)/DebugButton' || fail "the DBG button showed with the popup"
active closed.json 'DebugUtilityCanvas(Clone)/DebugButton' || fail "closing did not bring the DBG button back"
! active closed.json 'DebugUtilityCanvas(Clone)/DebugPopup' || fail "closing left the popup open"
[ "$(num d.json HC)" = "$(num before-restart.json HC)" ] || fail "the restart lost the gems: $(cat d.json)"
active text.json 'DebugTextFieldUIRoot(Clone)/Content/ScrollView/Viewport/Content/Text' || fail "no debug text screen"
grep -q 'Debug text' text.json || fail "the debug text screen shows another text"
! active text-closed.json 'DebugTextFieldUIRoot(Clone)/Content/CloseButton' || fail "the close button left the text screen up"
active text-empty.json 'DebugTextFieldUIRoot(Clone)/Content/CloseButton' || fail "no text screen for an empty text"
! active text-back.json 'DebugTextFieldUIRoot(Clone)/Content/CloseButton' || fail "the back button left the text screen up"
for png in text.png menu.png gems.png; do [ -s "$png" ] || fail "no $png"; done
printf 'wait 300\ndump-balances again.json\ndump-prefs again-prefs.json\nquit\n' > again.txt
run_again again.txt
[ "$(num again.json HC)" = "$(num d.json HC)" ] || fail "a new start lost the gems: $(cat again.json)"
[ "$(num again-prefs.json Cheat_Gems_MaxValue)" = "250" ] || fail "a new start lost the limit: $(cat again-prefs.json)"
