# A promo link that launched the game claims its code once the invite service is up and shows its rewards.
quill_e2e_game(social_promo_link SCRIPT social/promo-link.txt CHECK social/promo-link.check.sh SEED gems=30
  GAME_ARGS --open-url quillmoor://promo/claim?code=WELCOME&source=mail)
