# The low-level collection prompt: collecting a level-1 gem as a level-1 player shows the tutorial box,
# a tap closes it, and the count survives a restart.
quill_e2e_game(tutorial_collection_prompt SCRIPT tutorial/collection-prompt.txt
  CHECK tutorial/collection-prompt.check.sh SEED level=1 21=Gems1)
