# After the fourth reveal every piece of the café was lit and the celebration ran; the tap closed its popup,
# the town-name screen was closed and the celebration ended with the task screen back. All four tasks are completed once, also after a
# second start.
has revealed.json '"renovation":{"chain":"CafeRenovates","pieces":\[1.0,1.0,1.0,1.0\],"viewerActive":false,"faderActive":false,"celebrating":true}'
has celebrated.json '"open":true'
has celebrated.json '"celebrating":false'
! compact celebrated.json | grep -q '"id":"CafeRenovates' || fail "a café card is left: $(cat celebrated.json)"
for n in 1 2 3 4; do has save.json "{\"TaskID\":\"CafeRenovates$n\",\"CompletionTimes\":1}"; done
[ -s celebration.png ] && [ -s celebrated.png ] && [ -s naming.png ] || fail "a screenshot is missing"
# The naming was offered and closed: the name stays as it was.
has save.json '"TownNameChangePrompted":true'
compact save.json | grep -q '"TownNameChangeCount"' && fail "the closed naming changed the name"

restart_and_dump_save again.json
for n in 1 2 3 4; do has again.json "{\"TaskID\":\"CafeRenovates$n\",\"CompletionTimes\":1}"; done
