# A new start on the same data folder speaks German from its splash on and reaches the main scene, where
# the chest reads "Öffnen" again.
[ -s german.png ] || fail "no screenshot of the German board"
printf '%s\n' 'wait 10' 'expect-text SplashScreen/Loading/ProgressText "Wird geladen... 0%"' 'wait 720' \
  'expect-node MainScene' 'expect-text Board0/Tile_15/ItemVisual/IconText Öffnen' 'screenshot german-again.png' \
  'quit' > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2> again.err || fail "second start: $(cat again.err)"
! grep -E '(^|[^a-z])(Error|Exception)' again.err || fail "the second start logged errors"
[ -s german-again.png ] || fail "no screenshot after the second start"
