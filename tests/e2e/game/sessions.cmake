# Starts in a row on one data folder: each quit's upload is acknowledged before the game ends, so no start
# meets a stale cloud version.
add_test(NAME e2e.game_many_sessions
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/game/many-sessions.sh $<TARGET_FILE:quillmoor>
    ${CMAKE_CURRENT_BINARY_DIR}/data-game-many-sessions ${CMAKE_CURRENT_SOURCE_DIR}/game
    $<TARGET_FILE:e2e_seed_board>)
# Killed during the quit upload, with the server storing the write after the game is gone: the next start
# takes the cloud copy as its own and shows no selector.
add_test(NAME e2e.game_killed_during_quit_upload
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/game/killed-during-quit-upload.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content
    ${CMAKE_CURRENT_BINARY_DIR}/data-game-killed-during-quit-upload ${CMAKE_CURRENT_SOURCE_DIR}/game
    $<TARGET_FILE:e2e_seed_board>)
