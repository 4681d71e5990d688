# The game against quillmoor-server over --server: login, save upload, configuration by hash and server time
# in the server's own wire format, and the save back on a second start of the same device.
add_test(NAME e2e.online_play_against_server
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/online/play-against-server.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> $<TARGET_FILE:e2e_seed_board> ${PROJECT_SOURCE_DIR}/content
    ${CMAKE_CURRENT_BINARY_DIR}/data-online-play ${CMAKE_CURRENT_SOURCE_DIR}/online/first-start.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/online/second-start.txt)
