# Sourced by run-game.sh in the data folder. After the introduction the merged hammer's chain shows with the
# star hammer teased; the seen flag is saved, and a second start on the same save shows no introduction
# even where a merge would call for it.
[ -s star-intro.png ] || fail "no screenshot of the introduction"
[ -s star-chain.png ] || fail "no screenshot of the chain"
paths() { grep -o '"path": *"[^"]*"' "$1" | sed 's/"path": *"\(.*\)"/\1/'; }
paths chain.json | grep -q '^ItemInfoUIRoot(Clone)/Content/Chain/ChainLink/Star' || fail "the star hammer is not shown"
grep -q '"HasSeenStarLevelIntroTutorial":true' after.json || fail "the seen flag was not saved"
cat > again.txt <<'SCRIPT'
wait 240
dump-tree again.json
dump-save again-save.json
quit
SCRIPT
run_again again.txt
grep -q '"path": *"MainCanvas' again.json || fail "the second start did not reach the main scene"
! grep -q 'ItemStarLevelTutorialUIRoot' again.json || fail "the introduction came back"
grep -q '"HasSeenStarLevelIntroTutorial":true' again-save.json || fail "the flag was lost"
slot again-save.json 21 | grep -q '"itemDataName":"Tool5"' || fail "the merged hammer is gone: $(slot again-save.json 21)"
