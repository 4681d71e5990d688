# Two players on two data folders against one quillmoor-server: one creates a closed team, the other asks to
# join, the first accepts, and the second is a member with the team's feed, also after a restart.
add_test(NAME e2e.teams_two_players
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/two-players.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-two-players
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)

# The teams confirmations and the leader notice in the running game, answered by tap and back button.
quill_e2e_game(teams_confirmations SCRIPT teams/confirmations.txt CHECK teams/confirmations.check.sh SEED tutorial=done)

# Two players on one server through the teams controller: create for coins, join, leave after the question,
# rename for gems, the same after a restart; the teams button locked at level 11.
add_test(NAME e2e.teams_controller
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/controller.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-controller
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)

# Two players on one server: the team feed's unseen join lights the teams badge until the feed is seen.
add_test(NAME e2e.teams_feed
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/feed.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-feed
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)

# Two players on one server on the team's activity page: the feed's rows, a help on A's request from B's
# page, A's request brought into view by the task screen's gifting button and claimed into the gift box.
add_test(NAME e2e.teams_activity
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/activity.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-activity
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)

# Two players on one server through the gifting calls: A asks, B helps once (a second help is refused), A
# claims and the team feed thanks B.
add_test(NAME e2e.teams_gifting_service
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/gifting-service.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-gifting-service
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)

# Two players on one server through the teams screens: A founds a team on the create tab, B finds it with
# the search and joins from its information popup; both keep the team after a restart.
add_test(NAME e2e.teams_search_create
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/search-create.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-search-create
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)

# Two players on one server through the gifting controller: an offered item asked for and helped for coins,
# cancelled after the question, a Tool3 asked for, helped and claimed onto the reward screen and into the gift
# box, kept after a restart.
add_test(NAME e2e.teams_gifting
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/gifting.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-gifting
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)

# Two players and an outsider on one server: the task screen's gifting button opens the teaser outside a
# team and the request popup with its tutorial inside one; a request starts the cooldown that the gem skip
# ends, kept after a restart.
add_test(NAME e2e.teams_gifting_popup
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/gifting-popup.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-gifting-popup
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)

# Two players on one server with a 60 s energy wave, in real time: A starts it, B cheers, A collects the
# reward over the energy maximum on its screen, once; B's badge shows the reward waiting.
add_test(NAME e2e.teams_energy_wave
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/energy-wave.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-energy-wave
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)
set_tests_properties(e2e.teams_energy_wave PROPERTIES TIMEOUT 400)

# The energy wave's reward screen alone: icons on their way, the counter's climb to 135, the back button.
quill_e2e_game(teams_energy_wave_reward SCRIPT teams/energy-wave-reward.txt CHECK teams/energy-wave-reward.check.sh
  SEED tutorial=done)

# The leader's edit screen against one server: a rename for gems and a change of type, kept after a restart.
add_test(NAME e2e.teams_edit
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/edit.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-edit
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)

# Two players on one server through the management screen: a request accepted on the member list, a rename
# from the header's popup, the team handed on, the new leader's screen, leaving for search and create, and
# both teams after a restart.
add_test(NAME e2e.teams_manage
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/manage.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-manage
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)

# Two players on one server with a 45 s energy wave, in real time, through the card on the activity tab:
# A starts it with the cheer button, B's card steps through A's cheer and B cheers, A's card offers the
# collect after the end and rests until the cooldown's end, also after a restart.
add_test(NAME e2e.teams_energy_wave_card
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/energy-wave-card.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-energy-wave-card
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)
set_tests_properties(e2e.teams_energy_wave_card PROPERTIES TIMEOUT 300)

# Two players on one server through the teams tutorials: the launch story and flow at A's first idle, the
# intro, search, create and leader's explanations on the way to founding a team, B's way in with the member's
# explanation, none of them again, also after a restart.
add_test(NAME e2e.teams_tutorials
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/tutorials.sh $<TARGET_FILE:quillmoor>
    $<TARGET_FILE:quillmoor-server> ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/data-teams-tutorials
    ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)
set_tests_properties(e2e.teams_tutorials PROPERTIES TIMEOUT 300)

# The teams teaser story at level 9: the back button leaves it up, continue marks it seen, kept after a
# restart.
add_test(NAME e2e.teams_teaser
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teams/teaser.sh $<TARGET_FILE:quillmoor> ${PROJECT_SOURCE_DIR}/content
    ${CMAKE_CURRENT_BINARY_DIR}/data-teams-teaser ${CMAKE_CURRENT_SOURCE_DIR}/teams $<TARGET_FILE:e2e_seed_board>)
# The shipped chains reach the teaser story: Bram's second task unlocks Osric's first, and the next start
# below the teams level tells the teaser.
quill_e2e_game(teams_teaser_from_tasks SCRIPT teams/teaser-from-tasks.txt CHECK teams/teaser-from-tasks.check.sh
  SEED tutorial=done teams-tutorials=new level=5 coins=200 21=Plant3 22=Tool2)
