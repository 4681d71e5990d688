# Sourced by run-game.sh in the data folder. The toolbox makes small hammers; its next level also makes
# hammers (level 2), which the next-level block lists.
[ -s generator-info.png ] || fail "no screenshot"
paths() { grep -o '"path": *"[^"]*"' "$1" | sed 's/"path": *"\(.*\)"/\1/'; }
root='ItemCreatorInfoUIRoot(Clone)/Content'
made=$(paths generator.json | grep -c "^$root/Creates/FirstRow/")
[ "$made" -ge 1 ] || fail "no outputs shown"
! paths generator.json | grep -q "^$root/Creates/SecondRow" || fail "one output needs no second row"
paths generator.json | grep -q "^$root/NextLevel/Spawnables/" || fail "no new outputs of the next level"
! grep -q 'ItemCreatorInfoUIRoot' closed.json || fail "the close button left the screen open"
