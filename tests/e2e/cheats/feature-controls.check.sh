# Sourced by run-game.sh in the data folder. Every view of the feature controls was built; the review showed
# no schedule and no blocker, then the schedule; the spawned Tool3 lies on board 0; the crash flag blocks the
# review and was written at once; the friends screen showed the empty list; a new start keeps the crash flag.
text_of() { python3 -c "
import json,sys
for o in json.load(open('$1'))['objects']:
    if o['path'].endswith('$2') and o.get('active', True):
        print(o.get('text', '')); break"; }
for view in "In-App Review Debug Utility" "Advertisements" "Spawn Item" "Haptics Debug Utility" "Teams Gifting" \
    "VIP Feature" "Has Experienced Crashes" "Disable Server Time Sync" "Show Friends Debug"; do
  grep -q "\"name\": \"$view\"" a.json || fail "no view for $view"
done
[ "$(text_of a.json 'In-App Review Debug Utility/IsScheduledText')" = "Is Scheduled: False" ] || fail "a.json: $(text_of a.json 'In-App Review Debug Utility/IsScheduledText')"
[ "$(text_of a.json 'In-App Review Debug Utility/BlockerText')" = "Blocker: None" ] || fail "a.json: $(text_of a.json 'In-App Review Debug Utility/BlockerText')"
[ "$(text_of b.json 'In-App Review Debug Utility/IsScheduledText')" = "Is Scheduled: True" ] || fail "b.json: $(text_of b.json 'In-App Review Debug Utility/IsScheduledText')"
[ "$(text_of c.json 'In-App Review Debug Utility/BlockerText')" = "Blocker: user has experienced crashes" ] || fail "c.json: $(text_of c.json 'In-App Review Debug Utility/BlockerText')"
slots s.json | sed -n '1,63p' | grep -q '"itemDataName":"Tool3"' || fail "no Tool3 on board 0"
has p.json '"AndroidDiagnosticsPlatform.HasUserExperiencedCrashes":1'
[ "$(text_of friends.json 'DebugTextFieldUIRoot(Clone)/Content/ScrollView/Viewport/Content/Text')" = "[]" ] || fail "the friends text: $(text_of friends.json 'DebugTextFieldUIRoot(Clone)/Content/ScrollView/Viewport/Content/Text')"
for png in controls.png dropdown.png controls-middle.png controls-lower.png friends.png; do [ -s "$png" ] || fail "no $png"; done
printf 'wait 300\ndump-prefs again-prefs.json\nquit\n' > again.txt
run_again again.txt
has again-prefs.json '"AndroidDiagnosticsPlatform.HasUserExperiencedCrashes":1'
