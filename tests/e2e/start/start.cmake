# The main scene's placeholders: the scene scripts, the meta view, the popups and both boards are there
# once the start is done, the save is marked initialised with the game's version, and a restart builds
# them again without an error. In fixed 16 ms frames, so every run is the same.
quill_e2e_game(game_main_scene_placeholders SCRIPT start/main-scene-placeholders.txt
  CHECK start/main-scene-placeholders.check.sh SEED tutorial=done)
