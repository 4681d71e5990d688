# The profile screens in the running game: the badge opens the card, the card the rename screen (a free
# first rename through the embedded game server) and the avatar picker; a second start keeps both.
quill_e2e_game(online_profile_screens SCRIPT online/profile-screens.txt CHECK online/profile-screens.check.sh
  SEED gems=60 21=Tool1)
