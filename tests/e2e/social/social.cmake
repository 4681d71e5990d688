# A promo link that launched the game claims its code once the invite service is up and shows its rewards.
quill_e2e_game(social_promo_link SCRIPT social/promo-link.txt CHECK social/promo-link.check.sh SEED gems=30
  GAME_ARGS --open-url quillmoor://promo/claim?code=WELCOME&source=mail)
# Gifts the embedded server holds for the device are fetched at the next start and granted at the first
# idle point with their screen: 25 gems and three Energy2 into the gift box, the lower-case "gems" skipped;
# the next start finds none, and a new start keeps what was granted.
quill_e2e_game(social_server_gifts SCRIPT social/server-gifts.txt CHECK social/server-gifts.check.sh SEED gems=30)
# The invite advertisement popup opens and closes by its close button and by a background tap.
quill_e2e_game(social_invites_ad SCRIPT social/invites-ad.txt CHECK social/invites-ad.check.sh SEED tutorial=done)
