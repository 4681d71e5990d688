# Buying the VIP pass at the unlock level, cancelling a second purchase, and a new start that keeps the pass.
quill_e2e_game(vip_buy SCRIPT vip/vip-buy.txt CHECK vip/vip-buy.check.sh ALLOW_ERRORS SEED level=7)
# The pass bought from its advertisement, with its perks, collect screen and shop card; a second start.
quill_e2e_game(vip_pass SCRIPT vip/vip-pass.txt CHECK vip/vip-pass.check.sh SEED level=7 energy=10 vipad=due)
# A pass that ended: its end popup once, the purchase screen, no advertisement after it.
quill_e2e_game(vip_ended SCRIPT vip/vip-ended.txt CHECK vip/vip-ended.check.sh SEED level=7 vip=ended)
