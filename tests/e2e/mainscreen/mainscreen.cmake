# The main screen on a fresh install: the info bar's task card, the town view and back, the exit question.
quill_e2e_game(mainscreen_main_screen SCRIPT mainscreen/main-screen.txt CHECK mainscreen/main-screen.check.sh)
