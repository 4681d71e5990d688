# The local store's script commands, before any purchase.
quill_e2e_game(shop_store_commands SCRIPT shop/store-commands.txt CHECK shop/store-commands.check.sh EXIT 2 ALLOW_ERRORS)
