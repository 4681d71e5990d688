# The local ad network in the running game: scripted outcomes queue in order and land in the data folder.
quill_e2e_game(ads_local_network SCRIPT ads/local-network.txt CHECK ads/local-network.check.sh
  SEED tutorial=done)
# A bubble freed for a watched ad: every placement loads at start, the ad screen counts down and pays, the
# bubble pops, the ad is counted and the bubble ad waits ten minutes; a restart keeps it all.
quill_e2e_game(ads_bubble_ad SCRIPT ads/bubble-ad.txt CHECK ads/bubble-ad.check.sh
  SEED tutorial=done 30=Tool2+bubble)
# The same ad skipped after a second: no reward, the bubble stays; the shop then offers its flash-sale ad.
quill_e2e_game(ads_bubble_ad_skipped SCRIPT ads/bubble-ad-skipped.txt CHECK ads/bubble-ad-skipped.check.sh
  SEED tutorial=done 30=Tool2+bubble)
