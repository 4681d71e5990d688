# The item chain screen of a new player's first hammer, opened by the info bar's chain button: its title,
# the levels seen so far and the hammer highlighted; Escape closes it, and so does a tap beside the panel.
quill_e2e_game(items_chain_screen SCRIPT items/item-info.txt CHECK items/item-info.check.sh SEED tutorial=done)
# The first toolbox's generator screen: what it makes and what its next level adds; its close button ends it.
quill_e2e_game(items_generator_screen SCRIPT items/generator-info.txt CHECK items/generator-info.check.sh SEED tutorial=done)
# Two Tool4 merged into the Tool5 just below the star hammer: the star introduction once, then the hammer's
# chain; a second start keeps the flag and shows no introduction.
quill_e2e_game(items_star_intro SCRIPT items/star-intro.txt CHECK items/star-intro.check.sh
  SEED 21=Tool4 22=Tool4)
