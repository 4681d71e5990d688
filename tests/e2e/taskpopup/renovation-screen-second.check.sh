# The seat shown and the tulips waiting; the tap counted; after the reveal the screen closed with the second task
# completed and the third under way, also after a second start.
has second.json '"renovationScreen":{"open":true,"chain":"GardenRenovates","task":"GardenRenovates2"'
has second.json '"pieces":\[{"name":"GardenRenovates1","alpha":1.0},{"name":"GardenRenovates2","alpha":0.0},{"name":"GardenRenovates3_GardenRenovates4","alpha":0.0}\],"tapped":false'
has tapped.json '"tapped":true'
has closed.json '"renovationScreen":{"open":false'
has save.json '{"TaskID":"GardenRenovates2","CompletionTimes":1},{"TaskID":"GardenRenovates3","IsActive":true}'
[ -s garden-second.png ] || fail "no screenshot"

restart_and_dump_save again.json
has again.json '{"TaskID":"GardenRenovates2","CompletionTimes":1},{"TaskID":"GardenRenovates3","IsActive":true}'
