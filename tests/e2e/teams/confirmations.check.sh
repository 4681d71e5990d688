# The sole leader's leave question shows its warning and both buttons, and OK answers OK; the back button
# cancels the kick question; the leader notice ends on OK with no answer; the owl is the logo picked.
has leave-leader-tree.json '"path":"TeamsLeaveConfirmationUIRoot(Clone)/Content/LeaderWarning"'
has leave-leader-tree.json '"text":"Youarethelastmember:leavingdeletestheteam."'
has r1.json '^{"open":false,"result":"OK"}$'
has r2.json '^{"open":false,"result":"CANCEL"}$'
has r-notice.json '^{"open":false,"result":null}$'
has r3.json '^{"open":false,"result":"Owl"}$'
for picture in leave-leader.png kick.png notice.png logos.png; do [ -s "$picture" ] || fail "no $picture"; done
