# One script of a new player's first two minutes, with --seed 7 on fresh data folders twice, leaves the same
# save; with --seed 8 the board differs.
quill_e2e_game(game_seeded_play SCRIPT game/seeded-play.txt CHECK game/seeded-play.check.sh GAME_ARGS --seed 7)
