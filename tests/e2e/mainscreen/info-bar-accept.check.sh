# Accepting saves the chain and hides the accept button; a second start keeps the accepted chain and the
# card shows it accepted again.
compact() { tr -d ' \n' < "$1"; }
has() { compact "$1" | grep -q "$2" || fail "$1: $(cat "$1")"; }
has accepted.json '"infoBar":"task","infoTask":"TildaRenovates1"'
has accepted.json '"AcceptTaskButton":false'
has save.json '{"TaskChainID":"TildaRenovates","IsAccepted":true}'
[ -s accepted.png ] || fail "no screenshot"

cat > again.txt <<'SCRIPT'
wait 720
expect-node MainCanvas/SceneScripts
dump-main-screen again.json
dump-save again-save.json
quit
SCRIPT
"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script again.txt 2>> "$err" || fail "second run: $(tail -5 "$err")"
has again.json '"view":"board","background":0,"infoBar":"task","infoTask":"TildaRenovates1"'
has again.json '"AcceptTaskButton":false'
has again-save.json '{"TaskChainID":"TildaRenovates","IsAccepted":true}'
