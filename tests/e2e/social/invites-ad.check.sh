# Sourced by run-game.sh in the data folder. The advertisement shows its title, text and both buttons, and
# closes by its close button and by a background tap.
[ -s invite-ad.png ] || fail "no invite-ad.png"
for part in Title Text InviteFriendButton CloseButton; do
  has invite-ad.json "\"path\":\"MainCanvas/Popups/InvitesAdvertisementPopup/Panel/$part\",\"name\":\"$part\",\"active\":true"
done
for tree in closed.json closed-again.json; do
  grep -q '"path":"MainCanvas/Popups/InvitesAdvertisementPopup"' "$tree" && fail "$tree: the advertisement is still open"
done
true
