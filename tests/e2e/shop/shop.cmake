# The shop's configured sections as a new player sees them, read by dump-shop.
quill_e2e_game(shop_dump_sections SCRIPT shop/dump-shop.txt CHECK shop/dump-shop.check.sh)
