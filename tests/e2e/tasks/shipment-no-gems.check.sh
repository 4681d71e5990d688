# The refused skip left the delivery as it was and charged nothing; the clock past its end brought the
# train back; a second start keeps the delivery (its clock starts at the real time again, so it is under
# way there).
has away.json '{"track":0,"face":"progress"'
left=$(compact away.json | sed -n 's/.*"StartedDelivery":true,"EndedDelivery":false,"secondsLeft":\([0-9]*\).*/\1/p')
[ -n "$left" ] || fail "no delivery under way: $(cat away.json)"
has refused.json '{"track":0,"face":"progress"'
has refused.json '"StartedDelivery":true,"EndedDelivery":false'
after=$(compact refused.json | sed -n 's/.*"StartedDelivery":true,"EndedDelivery":false,"secondsLeft":\([0-9]*\).*/\1/p')
[ -n "$after" ] && [ "$after" -gt 3500 ] || fail "the refused skip moved the delivery: $after s left"
compact refused-save.json | grep -q '"Gems":[1-9]' && fail "gems appeared: $(compact refused-save.json | grep -o '"generalSave":{[^}]*}')"
[ -s no-gems.png ] || fail "no screenshot of the missing gems"
has back.json '"StartedDelivery":true,"EndedDelivery":true'
has back.json '{"track":0,"face":"done"'
restart_and_dump_save again.json "dump-shipments again-shipments.json"
task=$(compact back.json | sed -n 's/.*"shipments":\[{"TaskId":"\([^"]*\)".*/\1/p')
has again-shipments.json "\"shipments\":\[{\"TaskId\":\"$task\",\"Track\":0,[^}]*\"StartedDelivery\":true"
true
