# The migrations' content: stairs an older release left on ordinary cells become the duplicator of the item
# table, and the board shows them; the converted player starts again twice on the same data folder.
add_test(NAME e2e.migration_stray_stairs_become_duplicators
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/migration/legacy-board-starts.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:e2e_seed_board> ${CMAKE_CURRENT_BINARY_DIR}/data-migration-legacy-board
    ${CMAKE_CURRENT_SOURCE_DIR}/migration)
