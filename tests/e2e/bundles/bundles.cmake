# A level 8 player meets the first tiered bundle: it starts by itself with its gift badge beside the board;
# a day later it has expired, and the next one waits out the reappear interval over a restart.
quill_e2e_game(bundle_start SCRIPT bundles/bundle-start.txt CHECK bundles/bundle-start.check.sh SEED level=8)
# The conversion offer of a level 8 player: the advert at the first idle point, closed; the badge opens it
# again despite the cooldown; a second start within the cooldown shows no advert.
quill_e2e_game(bundle_offer SCRIPT bundles/bundle-offer.txt CHECK bundles/bundle-offer.check.sh
  SEED level=8 bundleoffer=due)
# The first bundle bought from its shop card: the shop closes, the collect screen, the purchase kept.
quill_e2e_game(bundle_card SCRIPT bundles/bundle-card.txt CHECK bundles/bundle-card.check.sh SEED level=8)
