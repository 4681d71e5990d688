# The shop's configured sections as a new player sees them, read by dump-shop.
quill_e2e_game(shop_dump_sections SCRIPT shop/dump-shop.txt CHECK shop/dump-shop.check.sh SEED tutorial=done)
# The shop is built and saved at the first start, restored on a restart of the same day, rebuilt when
# focus comes back on the next day, and restored by a new start on that day.
quill_e2e_game(shop_refresh SCRIPT shop/refresh.txt CHECK shop/refresh.check.sh SEED tutorial=done)
# Buying shop units with gems and a cancelled store purchase in the running game, then a new start.
quill_e2e_game(shop_buy_without_gems SCRIPT shop/buy-without-gems.txt CHECK shop/buy-without-gems.check.sh ALLOW_ERRORS SEED tutorial=done)
# The purchase confirmation and the ad-failed message in the running game, answered by their buttons.
quill_e2e_game(shop_popups SCRIPT shop/popups.txt CHECK shop/popups.check.sh SEED tutorial=done)
# The collect screen after a purchase and the shop screen in the running game, then a new start.
quill_e2e_game(shop_collect SCRIPT shop/collect.txt CHECK shop/collect.check.sh SEED tutorial=done)
# The shop page from the shop button: its sections and units, the back key, a flash sale bought on the page,
# and a new start that keeps it.
quill_e2e_game(shop_page SCRIPT shop/shop-page.txt CHECK shop/shop-page.check.sh SEED tutorial=done)
# Quitting while the shop page and a purchase popup are open.
quill_e2e_game(shop_quit_while_open SCRIPT shop/quit-with-shop-open.txt SEED tutorial=done)
