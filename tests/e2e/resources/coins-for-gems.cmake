# Coins for gems in the running game: a tools unit priced 40 coins, bought with no coins, offers the coins
# for 1 gem; its buy button pays the gem, the unit is bought with the coins, and a new start keeps the
# balances and the bought unit.
quill_e2e_game(resources_coins_for_gems SCRIPT resources/coins-for-gems.txt CHECK resources/coins-for-gems.check.sh
  SEED coins=0 gems=30)
