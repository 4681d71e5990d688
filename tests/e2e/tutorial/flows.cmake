# The teams launch flow started by hand over the main screen: its highlight, hand and box, a tap on the
# tasks button moving it on, its last line ending it.
quill_e2e_game(tutorial_scripted_flow SCRIPT tutorial/scripted-flow.txt CHECK tutorial/scripted-flow.check.sh
  SEED tutorial=done)
