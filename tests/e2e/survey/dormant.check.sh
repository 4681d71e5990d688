# Sourced by run-game.sh in the data folder. No survey record before or after the popups, no survey popup
# up at the start or after the closes, a warning at each showing, no survey link opened, gems as they were.
balance() { compact "$1" | grep -o '"generalSave":{[^}]*}' | sed -n 's/.*"Gems":\([0-9-]*\).*/\1/p'; }
for save in s.json s2.json; do
  [ -s "$save" ] || fail "no $save"
  grep -qi '"SurveySave"' "$save" && fail "$save holds a survey record"
done
for tree in t.json closed.json; do
  grep -q '"path": *"MainCanvas/Popups/Survey' "$tree" && fail "$tree: a survey popup is up"
done
[ -s survey-ad.png ] || fail "no survey-ad.png"
[ -s survey-reward.png ] || fail "no survey-reward.png"
[ "$(grep -c 'Survey is not installed\.' "$err")" = 4 ] || fail "not four warnings: $(grep -c 'Survey is not installed' "$err")"
grep -q 'playerid=' "$err" && fail "a survey link was opened"
before=$(balance s.json Gems)
after=$(balance s2.json Gems)
[ -n "$before" ] && [ "$before" = "$after" ] || fail "gems $before -> $after"
true
