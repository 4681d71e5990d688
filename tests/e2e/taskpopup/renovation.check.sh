# Nothing of the café was lit before the claim; the viewer waited with the picture; after the tap the door
# was opaque; in the end the viewer and the fader are gone, the next card is listed with its request, the
# task is completed once and paid once. A second start keeps it.
balance() { compact "$1" | sed -n "s/.*\"$2\":\([0-9]*\).*/\1/p"; }
has before.json '"renovation":{"chain":[^,]*,"pieces":\[[0.,]*\]'
has waiting.json '"renovation":{"chain":"CafeRenovates","pieces":\[0.0,0.0,0.0,0.0\],"viewerActive":true,"faderActive":false'
has lit.json '"renovation":{"chain":"CafeRenovates","pieces":\[1.0,0.0,0.0,0.0\],"viewerActive":true'
has after.json '"viewerActive":false,"faderActive":false,"celebrating":false'
has closed.json '"cards":\[[^]]*{"id":"CafeRenovates2","state":"Active","level":"2"'
has after.json '"popups":\["TaskPresentation"\]'
has closed.json '"popups":\[\]'
has save.json '{"TaskID":"CafeRenovates1","CompletionTimes":1}'
has save.json '{"TaskID":"CafeRenovates2","IsActive":true}'
[ "$(balance balances.json SC)" = "$(( $(balance start.json SC) + 10 ))" ] || fail "coins: $(cat start.json) $(cat balances.json)"
[ "$(balance balances.json experience)" = "$(( $(balance start.json experience) + 5 ))" ] || fail "experience: $(cat balances.json)"
[ -s reveal-wait.png ] && [ -s reveal-lit.png ] || fail "a screenshot is missing"

restart_and_dump_save again.json
has again.json '{"TaskID":"CafeRenovates1","CompletionTimes":1}'
has again.json '{"TaskID":"CafeRenovates2","IsActive":true}'
