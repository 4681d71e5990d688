# Sourced by run-game.sh in the data folder. After each way of closing, the popup is no longer shown.
[ -s rewarding.png ] || fail "no rewarding.png"
for dump in after-ok after-close after-backdrop; do
  ! grep -q '"path": "MainCanvas/Popups/GenericRewardingPopup"' "$dump.json" || fail "still open in $dump"
done
