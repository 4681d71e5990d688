# Sourced by run-game.sh in the data folder: the switch and the merge each played one LightImpact, the desk
# showed its FAQ labelled as a development build's, it closed, and a new start keeps haptics on.
[ -s support.png ] || fail "no support.png"
has h.json '"supported":true'
has h.json '"enabled":true'
has h.json '"fallback":"MediumImpact"'
has h.json '"played":\["LightImpact","LightImpact"\]'
has d.json '"installed":true'
has d.json '"tags":\["English","android","app_contact","non_payer","quillmoor","spam","development_build"\]'
has d.json '"screens":\["FAQ"\]'
has d.json '"enableLogging":true'
has d.json '"player_level":{"type":"singleline","value":"Level_1"}'
grep -q '"hasPushToken"' d.json || fail "d.json: $(cat d.json)"
[ -s prefs/support-desk.json ] && [ -s prefs/haptics.json ] || fail "the data folder lacks the desk's or the haptics' record"
if grep -q 'platform_' d.json prefs/support-desk.json; then fail "the platform id was recorded"; fi
grep -q '"path": *"SupportDeskScreen/Title"' desk-tree.json || fail "no desk title in the tree"
grep -q 'Help & FAQ' desk-tree.json || fail "the desk's title is not the FAQ's"
if grep -q '"path": *"SupportDeskScreen' closed-tree.json; then fail "the desk stayed open after CloseButton"; fi
run_again <(printf 'wait 720\nexpect-node MainCanvas/SceneScripts\ndump-haptics again.json\ndump-prefs again-prefs.json\nquit\n')
has again.json '"enabled":true'
has again-prefs.json '"IsHapticsEnabled":1'
