# The story chain lists its four steps in order and does not loop, the odd jobs loop, the chains come in
# table order, and the start logged nothing about tasks.
chains=$(tr -d ' \n' < tasks.json)
printf '%s' "$chains" | grep -q '{"type":"TildaRenovates","ids":\["TildaRenovates1","TildaRenovates2","TildaRenovates3","TildaRenovates4"\],"looping":false}' ||
  fail "TildaRenovates: $chains"
printf '%s' "$chains" | grep -q '{"type":"OddJobs","ids":\["OddJobs1","OddJobs2","OddJobs3"\],"looping":true}' ||
  fail "OddJobs: $chains"
order=$(printf '%s' "$chains" | grep -o '"type":"[A-Za-z]*"' | tr '\n' ' ')
[ "$order" = '"type":"TildaRenovates" "type":"NewTildaRenovates" "type":"BramBakes" "type":"OddJobs" "type":"FairTask" "type":"MarlaHouse" "type":"MarlaWarming" "type":"CafeRenovates" "type":"GardenRenovates" "type":"OsricTheBuilder" "type":"Shipment" "type":"DailyBake" "type":"DailyGarden" "type":"DailyCleanup" ' ] ||
  fail "order: $order"
! grep -i 'task' "$err" || fail "the start logged about tasks"
