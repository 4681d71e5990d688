# One model on track 0 with at most six drawn rewards, none on track 1; the delivery about an hour long,
# then ended; a second start keeps the same ended model.
grep -q 'load-shipments: \["Shipment1",""\]' "$err" || fail "no entries: $(tail -5 "$err")"
has models.json '"ShipmentTasks":\[{"TaskId":"Shipment1","Rewards":\[[^]]*\]}\]'
rewards=$(compact models.json | sed -n 's/.*"ShipmentTasks":\[{"TaskId":"Shipment1","Rewards":\[\([^]]*\)\].*/\1/p')
[ "$(echo "$rewards" | tr ',' '\n' | grep -c .)" -le 6 ] || fail "more than six rewards: $rewards"
has models.json '{"TaskID":"Shipment1","IsActive":true}'
has a.json '"TaskId":"Shipment1","Track":0,"Rewards":\[[^]]*\],"StartedDelivery":true,"EndedDelivery":false,"secondsLeft":359[0-9]'
has a.json '"unlockLevels":\[5,8\]'
has b.json '"StartedDelivery":true,"EndedDelivery":true,"secondsLeft":-\?[012]\b'
[ -s level5.png ] || fail "no screenshot"

restart_and_dump_save again.json "dump-shipments c.json"
has c.json "\"shipments\":\[{\"TaskId\":\"Shipment1\",\"Track\":0,\"Rewards\":\[$rewards\],\"StartedDelivery\":true,\"EndedDelivery\":true"
has again.json '"ShipmentTasks":\[{"TaskId":"Shipment1","Rewards":\['
