# A fresh install through the intro: the engine's service gets the tutorial's and the first task's start
# after the start-up buffer was replayed, the attribution service its start; the dev key is nowhere.
quill_e2e_game(analytics_engine SCRIPT analytics/engine.txt CHECK analytics/engine.check.sh)
# A returning player at level 4 with 30 gems opens the shop: the social network gets the game-server user,
# automatic logging and the shop's opening; the attribution service the opening; live-ops one attribute
# list from the save, and its configs' shared bundle reaches the shop once.
quill_e2e_game(analytics_providers SCRIPT analytics/providers.txt CHECK analytics/providers.check.sh
  SEED level=4 gems=30)
# A fresh install through the intro with a pause and a resume: Firebase gets the user and collection
# first, the buffered log-in without the player's state, the configuration hash cut to 36 characters,
# the tutorial's start alone, the first task with the ten player-state values, and the level after the
# resume.
quill_e2e_game(analytics_firebase SCRIPT analytics/firebase.txt CHECK analytics/firebase.check.sh)
