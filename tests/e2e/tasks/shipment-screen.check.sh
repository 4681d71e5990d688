# The first track's shipment sent, skipped with gems and collected; the second track locked until level 8.
# The goods are in the gift box, the task retired and the other shipment of the track drawn; a second start
# keeps all of it.
has open.json '"screen":{"open":true,"cards":\[{"track":0,"face":"deliver","task":"Shipment[12]","unlockLevel":"[^"]*","deliverInteractable":true'
has open.json '{"track":1,"face":"locked","task":null,"unlockLevel":"8"'
first=$(compact open.json | sed -n 's/.*{"track":0,"face":"deliver","task":"\(Shipment[12]\)".*/\1/p')
[ -n "$first" ] || fail "no shipment on track 0"
other=Shipment1; [ "$first" = Shipment1 ] && other=Shipment2
[ -s shipments.png ] || fail "no screenshot"
has away.json '{"track":0,"face":"progress"'
cost=$(compact away.json | sed -n 's/.*{"track":0,"face":"progress",[^}]*"skipCost":"\([0-9]*\)".*/\1/p')
[ -n "$cost" ] || fail "no skip price: $(cat away.json)"
has back.json '{"track":0,"face":"done"'
rewards=$(compact back.json | sed -n "s/.*\"TaskId\":\"$first\",\"Track\":0,\"Rewards\":\[\([^]]*\)\].*/\1/p")
[ -s rewards.png ] || fail "no rewards screenshot"
has save.json "\"Gems\":$(( 100 - cost ))\b"
for reward in $(echo "$rewards" | tr -d '"' | tr ',' ' '); do
  has save.json "\"giftBoxSave\":{\"ItemIDs\":\[[^]]*\"$reward\""
done
has save.json "{\"TaskID\":\"$first\"[^}]*}"
compact save.json | grep -q "{\"TaskID\":\"$first\",\"IsActive\":true}" && fail "$first still active"
has refill.json "\"shipments\":\[{\"TaskId\":\"$other\",\"Track\":0"
has refill.json '{"track":0,"face":"deliver","task":"'"$other"'"'

restart_and_dump_save again.json "dump-shipments again-shipments.json"
has again-shipments.json "\"shipments\":\[{\"TaskId\":\"$other\",\"Track\":0"
compact again.json | grep -q "{\"TaskID\":\"$first\",\"IsActive\":true}" && fail "$first active again"
true
