# A promo link that launched the game claims its code once the invite service is up and shows its rewards.
quill_e2e_game(social_promo_link SCRIPT social/promo-link.txt CHECK social/promo-link.check.sh SEED gems=30
  GAME_ARGS --open-url quillmoor://promo/claim?code=WELCOME&source=mail)
# Gifts the embedded server holds for the device are fetched at the next start and granted at the first
# idle point with their screen: 25 gems and three Energy2 into the gift box, the lower-case "gems" skipped;
# the next start finds none, and a new start keeps what was granted.
quill_e2e_game(social_server_gifts SCRIPT social/server-gifts.txt CHECK social/server-gifts.check.sh SEED gems=30)
# The invite advertisement popup opens and closes by its close button and by a background tap.
quill_e2e_game(social_invites_ad SCRIPT social/invites-ad.txt CHECK social/invites-ad.check.sh SEED tutorial=done)
# Three referred friends fill the first invite tier; its claim raises energy and its maximum by 10, the
# channel window sends an invite by email, and a new start keeps the claim.
quill_e2e_game(social_invite_rewards SCRIPT social/invite-rewards.txt CHECK social/invite-rewards.check.sh
  SEED level=8 energy=40)
# The friends window lists the players the invite service and, after the social-network log-in from its
# button, the social network know, highest level first; its page button opens the game's page. The first
# social login's refusal by the server (no account has the id yet) is the one error the check allows.
quill_e2e_game(social_friends SCRIPT social/friends.txt CHECK social/friends.check.sh ALLOW_ERRORS SEED level=5)
# Two players on one server: B logs in with the social network; A lists B from the invite service, then,
# logged in from the friends window, once more with B's picture, and keeps the log-in after a new start.
add_test(NAME e2e.social_friends_two_players
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/social/friends-two.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-social-friends-two
    ${CMAKE_CURRENT_SOURCE_DIR}/social $<TARGET_FILE:e2e_seed_board>)
