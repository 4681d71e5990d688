# The resource header on the main scene: a new player's level, energy with its countdown, coins and gems,
# each resource a button (the shop is not built yet, so a tap only says so).
quill_e2e_game(game_resource_header SCRIPT game/resource-header.txt CHECK game/resource-header.check.sh SEED tutorial=done)
# Collected coins count up in the header while their particles land, and come back after a new start.
quill_e2e_game(game_resource_header_counts_collected_coins SCRIPT game/resource-header-collect.txt
  CHECK game/resource-header-collect.check.sh SEED coins=250 30=Money1)
