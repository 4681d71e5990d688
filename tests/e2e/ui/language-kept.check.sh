# A new start on the same data folder speaks German from its splash on and reaches the main scene.
printf 'wait 10\nexpect-text SplashScreen/Loading/ProgressText "Wird geladen... 0%%"\nwait 720\nexpect-node MainScene\nquit\n' > again.txt
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2> again.err || fail "second start: $(cat again.err)"
! grep -E '(^|[^a-z])(Error|Exception)' again.err || fail "the second start logged errors"
