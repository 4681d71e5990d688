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
# Out of energy, the popup offers ten energy for an ad: watched, the energy comes and the offer waits ten
# minutes of the game clock; a restart keeps both.
quill_e2e_game(ads_out_of_energy_ad SCRIPT ads/out-of-energy-ad.txt CHECK ads/out-of-energy-ad.check.sh
  SEED tutorial=done energy=0 gems=30 30=ToolBox1)
# The flash-sale title's ad draws new flash sales and counts the day's first flash-sale ad in the save.
quill_e2e_game(ads_flash_sale_ad SCRIPT ads/flash-sale-ad.txt CHECK ads/flash-sale-ad.check.sh SEED tutorial=done)
