# Coins from the board: the first chest's rewards, collected, raise the coins and gems by their amounts and
# leave no "money" resource in the save; the collecting run is a second start on the same save.
quill_e2e_game(board_chest_rewards_pay_coins_and_gems SCRIPT board/chest-coins.txt
  CHECK board/chest-coins.check.sh SEED tutorial=done)
