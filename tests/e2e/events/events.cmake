# A live event on a served configuration: it starts at the first idle point, is saved with the table's
# times, ends when the game comes back from the background after its end, and stays ended at the next start.
add_test(NAME e2e.events_schedule
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/events/schedule.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${CMAKE_BINARY_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-events-schedule
    ${CMAKE_CURRENT_SOURCE_DIR}/events $<TARGET_FILE:e2e_seed_board>)
# The winter fair served as a short "SpringFair": its start popup with the countdown, the badge that shows
# it again, the tulip merge, the fair task's card with its countdown, and at the end the popup paying 12
# coins for the four tulips taken back from the board and the gift box; the next start keeps it ended.
add_test(NAME e2e.events_fair
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/events/fair.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${CMAKE_BINARY_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-events-fair
    ${CMAKE_CURRENT_SOURCE_DIR}/events $<TARGET_FILE:e2e_seed_board>)
