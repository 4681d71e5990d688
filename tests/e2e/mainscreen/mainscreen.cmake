# The main screen on a fresh install: the info bar's task card, the town view and back, the exit question.
quill_e2e_game(mainscreen_main_screen SCRIPT mainscreen/main-screen.txt CHECK mainscreen/main-screen.check.sh SEED tutorial=done)
# The info bar's card accepts the first chain, kept across a restart.
quill_e2e_game(mainscreen_info_bar_accept SCRIPT mainscreen/info-bar-accept.txt
  CHECK mainscreen/info-bar-accept.check.sh SEED tutorial=done)
# The main screen's layers: the gift holder over the bar's band, the board's tap hints under a popup.
quill_e2e_game(mainscreen_draw_order SCRIPT mainscreen/draw-order.txt CHECK mainscreen/draw-order.check.sh
  SEED level=3 energy=50 gifts=Tool1,Chest1 29=ToolBox1 30=ToolBox2 21=Tool1 22=Tool1)
# A notch of 90 pixels: the header, the info bar, the board and the navigation bar stay clear of each other.
quill_e2e_game(mainscreen_safe_area SCRIPT mainscreen/safe-area.txt CHECK mainscreen/safe-area.check.sh
  GAME_ARGS --safe-area 90,0 SEED level=3 energy=50 coins=1234567 20=Chest1 29=ToolBox5 21=ToolBox1)
# A notch and a home bar: the same stack, and the gift holder rises with the navigation bar.
quill_e2e_game(mainscreen_home_bar SCRIPT mainscreen/safe-area.txt CHECK mainscreen/home-bar.check.sh
  GAME_ARGS --safe-area 90,60 SEED level=3 energy=50 gifts=Tool1 20=Chest1 29=ToolBox5 21=ToolBox1)
# The settings screen from the header's button: the switches stored and applied, the player id copied, the
# data menu, the delete-account information and a typed reset that starts the game over, kept by a new start.
quill_e2e_game(mainscreen_settings SCRIPT mainscreen/settings.txt CHECK mainscreen/settings.check.sh
  SEED 20=ToolBox5 21=Tool1)
