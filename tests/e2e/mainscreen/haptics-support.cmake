# Haptics from the settings switch and a merge, and the support desk's FAQ from the settings' support
# button; haptics stay on after a new start.
quill_e2e_game(mainscreen_haptics_support SCRIPT mainscreen/haptics-support.txt
  CHECK mainscreen/haptics-support.check.sh SEED tutorial=done 21=Tool1 22=Tool1)
