# A full device in the running game: the data folder on a 2 MB file system filled to its last few
# kilobytes (needs root to mount; skipped where mounting is refused).
add_test(NAME e2e.save_full_device
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/save/full-device.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:e2e_seed_board> ${CMAKE_CURRENT_BINARY_DIR}/data-save-full-device ${CMAKE_CURRENT_SOURCE_DIR}/save)
set_tests_properties(e2e.save_full_device PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
