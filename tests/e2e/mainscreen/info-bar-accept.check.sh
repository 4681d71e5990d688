# Accepting saves the chain and hides the accept button; a second start keeps the accepted chain and the
# card shows it accepted again.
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
run_again again.txt
has again.json '"view":"board","background":0,"infoBar":"task","infoTask":"TildaRenovates1"'
has again.json '"AcceptTaskButton":false'
has again-save.json '{"TaskChainID":"TildaRenovates","IsAccepted":true}'
