# The popup came after the level-up screen and closed; the first track now holds a shipment; a second
# start keeps level 5 and the shipment.
[ -s unlocked.png ] || fail "no screenshot of the unlocked popup"
grep -q '"path": "MainCanvas/Popups/TimeTaskUnlockedPopup"' unlocked.json || fail "no unlocked popup"
! grep -q '"path": "LevelUpUIRoot(Clone)"' unlocked.json || fail "the level-up screen is still up"
! grep -q '"path": "MainCanvas/Popups/TimeTaskUnlockedPopup"' closed.json || fail "the unlocked popup did not close"
has open.json '"screen":{"open":true,"cards":\[{"track":0,"face":"deliver","task":"Shipment1"'
has save.json '"Level":5\b'
restart_and_dump_save again.json "dump-shipments again-shipments.json"
has again.json '"Level":5\b'
has again-shipments.json '"shipments":\[{"TaskId":"Shipment1","Track":0'
true
