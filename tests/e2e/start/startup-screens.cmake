# "Another device" of the player: changes the cloud save the embedded server holds for a data folder.
add_executable(e2e_seed_cloud ${CMAKE_CURRENT_SOURCE_DIR}/SeedCloud.cpp)
target_link_libraries(e2e_seed_cloud PRIVATE Quill::Game quill_warnings)

# The screens of the start, each in the situation that opens it: above the splash and answered.
foreach(scenario server-down version-mismatch forced-update choose-local choose-remote)
  add_test(NAME e2e.start_screen_${scenario}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/start/screens.sh ${scenario} $<TARGET_FILE:quillmoor>
      $<TARGET_FILE:quillmoor-server> $<TARGET_FILE:e2e_seed_board> $<TARGET_FILE:e2e_seed_cloud>
      $<TARGET_FILE_DIR:quillmoor>/../content ${CMAKE_CURRENT_BINARY_DIR}/data-start-screen-${scenario}
      ${CMAKE_CURRENT_SOURCE_DIR}/start)
endforeach()
