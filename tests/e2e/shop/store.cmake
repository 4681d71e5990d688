# The local store's script commands, before any purchase.
quill_e2e_game(shop_store_commands SCRIPT shop/store-commands.txt CHECK shop/store-commands.check.sh EXIT 2 ALLOW_ERRORS SEED tutorial=done)
# Store purchases in the running game, then a new start on the same data folder.
quill_e2e_game(shop_store SCRIPT shop/store.txt CHECK shop/store.check.sh ALLOW_ERRORS SEED tutorial=done)
