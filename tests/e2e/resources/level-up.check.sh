# Sourced by run-game.sh in the data folder. Level 2 with no experience left and its gifts in the gift box
# are saved, both screens were seen and closed, and a new start shows level 2 on the badge.
general=$(python3 -c "import json; g=json.load(open('save.json'))['generalSave']; print(g.get('Level', 0), g.get('Experience', 0))")
[ "$general" = "2 0" ] || fail "level and experience saved: $general"
grep -q '"ItemIDs":\["Bucket1","Tool2"\]' save.json || fail "gift box: $(grep -o '"giftBoxSave":{[^}]*}' save.json)"
for shot in level-up.png level-info.png item-info.png; do [ -s "$shot" ] || fail "no $shot"; done
! grep -q '"path": "LevelUpUIRoot(Clone)"' closed.json || fail "the level-up screen is still up"
! grep -q '"path": "StoreLevelInfoUIRoot(Clone)"' info-closed.json || fail "the level info is still up"
printf 'wait 720\nexpect-node MainScene\nexpect-text MainCanvas/SafeArea/ResourceHeader/HeaderContent/Level/Star/LevelText 2\nquit\n' > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2> again.err ||
  fail "second start: $(tail -5 again.err)"
! grep -E '(^|[^a-z])(Error|Exception)' again.err || fail "the second start logged errors"
