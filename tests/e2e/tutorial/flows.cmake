# The teams launch flow started by hand over the main screen: its highlight, hand and box, a tap on the
# tasks button moving it on, its last line ending it.
quill_e2e_game(tutorial_scripted_flow SCRIPT tutorial/scripted-flow.txt CHECK tutorial/scripted-flow.check.sh
  SEED tutorial=done)
# A first start meets the intro: the video's first frame with Marla's page, three taps through the pages,
# then the tutorial's first step; a second start has no intro.
quill_e2e_game(tutorial_intro SCRIPT tutorial/intro.txt CHECK tutorial/intro.check.sh)
