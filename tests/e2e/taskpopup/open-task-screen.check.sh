# Before accepting, the one card waits for acceptance; with Tool2 on the board it is active and claimable;
# the claim completes the first task once and starts the second, whose card replaces it, claimable at once
# with the board's spare Cleaning2, so the screen stays open. A second start brings the main scene, the completion and the new card back.
has before.json '"open":true,"view":"map"'
has before.json '"cards":\[{"id":"TildaRenovates1","state":"NotAccepted","level":"!"'
has screen.json '"open":true,"view":"map","completingTask":false,"mapZoomLevel":1'
has screen.json '"cards":\[{"id":"TildaRenovates1","state":"Active","level":"1","progress":"0%","claimInteractable":true}\]'
[ -s task-screen.png ] || fail "no screenshot"
has save.json '"Tasks":\[{"TaskID":"TildaRenovates1","CompletionTimes":1},{"TaskID":"TildaRenovates2","IsActive":true}'
has claimed.json '"cards":\[{"id":"TildaRenovates2","state":"Active"'
has closed.json '"open":true,"view":"map"'
has closed.json '"cards":\[{"id":"TildaRenovates2","state":"Active","level":"2","progress":"25%","claimInteractable":true}\]'

restart_and_dump_save again.json \
  "tap-node MainCanvas/NavigationBar/TasksButton" \
  "wait 30" \
  "dump-task-screen again-screen.json"
has again.json '"Tasks":\[{"TaskID":"TildaRenovates1","CompletionTimes":1},{"TaskID":"TildaRenovates2","IsActive":true}'
has again-screen.json '"open":true'
has again-screen.json '"cards":\[{"id":"TildaRenovates2","state":"Active"'
