# A returning player at level 5 is reminded at the first idle moment by the connect screen, connects with
# the local social network's first account, gets the chest of the first log-in into the gift box with the
# success screen, and is still logged in as the same game-server user after a restart, with no reminder.
# The client logs the server's refusal of the first social login (no account has the id yet) as an error;
# the check allows that line only.
quill_e2e_game(social_login SCRIPT social/social-login.txt CHECK social/social-login.check.sh ALLOW_ERRORS
  SEED level=5 social=new 21=Tool1 22=Tool1)
