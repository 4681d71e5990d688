# A fresh install through the intro: the engine's service gets the tutorial's and the first task's start
# after the start-up buffer was replayed, the attribution service its start; the dev key is nowhere.
quill_e2e_game(analytics_engine SCRIPT analytics/engine.txt CHECK analytics/engine.check.sh)
