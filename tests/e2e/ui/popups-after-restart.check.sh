# Exactly one of each installed popup under "Popups" after the restart.
for popup in GenericRewardingPopup InviteFriendsPopup ExitPopup; do
  count=$(grep -c "\"path\": \"MainCanvas/Popups/$popup\"" restarted.json)
  [ "$count" = 1 ] || fail "$popup listed $count times"
done
