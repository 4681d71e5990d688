# Buying the VIP pass at the unlock level, cancelling a second purchase, and a new start that keeps the pass.
quill_e2e_game(vip_buy SCRIPT vip/vip-buy.txt CHECK vip/vip-buy.check.sh ALLOW_ERRORS SEED level=7)
