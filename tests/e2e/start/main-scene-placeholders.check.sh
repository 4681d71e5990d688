# Sourced by run-game.sh in the data folder.
grep -q '"HasInitialized": *true' first-start.json || fail "not initialised"
grep -q '"ApplicationSemanticVersion": *"' first-start.json || fail "no version"
