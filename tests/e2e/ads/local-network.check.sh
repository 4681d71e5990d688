# Sourced by run-game.sh in the data folder: both outcomes are queued in order, nothing shown, and the
# network's record in the data folder says the same.
has ads.json '"queued":\["skip","no-fill"\]'
has ads.json '"shows":\[\]'
has ads.json '"screenOpen":false'
[ -s prefs/ads.json ] || fail "no ads.json in the data folder: $(ls prefs)"
has prefs/ads.json '"queued":\["skip","no-fill"\]'
true
