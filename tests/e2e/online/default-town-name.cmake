# A new player's default town name: taken from the game server at the first start, kept over a restart
# and a second start of the game.
quill_e2e_game(online_default_town_name SCRIPT online/default-town-name.txt CHECK online/default-town-name.check.sh SEED tutorial=done)
