# Before the claim the card is ready and the pin reads 1; after it the first task is done, the second runs,
# the screen is free again, the map zoomed in on the pin that now reads 2; a second start keeps it.
has before.json '"completingTask":false,"mapZoomLevel":1'
has before.json '"cards":\[{"id":"TildaRenovates1","state":"Active","level":"1","progress":"0%","claimInteractable":true}\]'
has before.json '"pins":\[{"name":"TildaRenovates","active":true,"text":"1"'
has save.json '"Tasks":\[{"TaskID":"TildaRenovates1","CompletionTimes":1},{"TaskID":"TildaRenovates2","IsActive":true}'
has claimed.json '"completingTask":false,"mapZoomLevel":0'
has claimed.json '"cards":\[{"id":"TildaRenovates2","state":"Active"'
has claimed.json '"pins":\[{"name":"TildaRenovates","active":true,"text":"2"'
[ -s claimed.png ] || fail "no screenshot"

restart_and_dump_save again.json \
  "tap-node MainCanvas/NavigationBar/TasksButton" \
  "wait 90" \
  "dump-task-screen again-screen.json"
has again.json '"Tasks":\[{"TaskID":"TildaRenovates1","CompletionTimes":1},{"TaskID":"TildaRenovates2","IsActive":true}'
has again-screen.json '"open":true'
has again-screen.json '"cards":\[{"id":"TildaRenovates2","state":"Active"'
has again-screen.json '"pins":\[{"name":"TildaRenovates","active":true,"text":"2"'
