# The teams launch flow started by hand over the main screen: its highlight, hand and box on the fold-out,
# then on the teams button, whose tap opens the teams and ends the flow.
quill_e2e_game(tutorial_scripted_flow SCRIPT tutorial/scripted-flow.txt CHECK tutorial/scripted-flow.check.sh
  SEED tutorial=done teams-tutorials=done level=12)
# A first start meets the intro: the video's first frame with Marla's page, three taps through the pages,
# then the tutorial's first step; a second start has no intro.
quill_e2e_game(tutorial_intro SCRIPT tutorial/intro.txt CHECK tutorial/intro.check.sh)
