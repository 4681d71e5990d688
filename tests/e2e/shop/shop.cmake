# The shop's configured sections as a new player sees them, read by dump-shop.
quill_e2e_game(shop_dump_sections SCRIPT shop/dump-shop.txt CHECK shop/dump-shop.check.sh)
# The shop is built and saved at the first start, restored on a restart of the same day, rebuilt when
# focus comes back on the next day, and restored by a new start on that day.
quill_e2e_game(shop_refresh SCRIPT shop/refresh.txt CHECK shop/refresh.check.sh)
