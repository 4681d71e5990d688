# The local ad network in the running game: scripted outcomes queue in order and land in the data folder.
quill_e2e_game(ads_local_network SCRIPT ads/local-network.txt CHECK ads/local-network.check.sh
  SEED tutorial=done)
