# Sourced by run-game.sh in the data folder. The coin text never falls, passes through at least one value
# between the old and the new balance, and ends at the saved balance; a new start shows it again.
coins() {
  python3 -c "import json,sys; print(next(o.get('text','') for o in json.load(open(sys.argv[1]))['objects'] if o['path'].endswith('HeaderContent/Money/Amount')))" "$1"
}
saved=$(sed -n 's/.*"SC": *\([0-9]*\).*/\1/p' after.json)
[ "$saved" -gt 250 ] || fail "no coins collected: $(cat after.json)"
previous=250 between=0
for shot in $(ls flight-*.json | sort) landed.json; do
  shown=$(coins "${shot%.json}.json")
  [ "$shown" -ge "$previous" ] || fail "$shot: coin text fell from $previous to $shown"
  [ "$shown" -gt 250 ] && [ "$shown" -lt "$saved" ] && between=1
  previous=$shown
done
[ "$between" = 1 ] || fail "the coin text jumped straight to $saved"
[ "$previous" = "$saved" ] || fail "the header ends at $previous, the save has $saved"
[ -s collecting.png ] || fail "no collecting.png"
printf 'wait 720\nexpect-node MainScene\nexpect-text MainCanvas/SafeArea/ResourceHeader/HeaderContent/Money %s\nquit\n' \
  "$saved" > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2> again.err ||
  fail "second start: $(tail -5 again.err)"
! grep -E '(^|[^a-z])(Error|Exception)' again.err || fail "the second start logged errors"
