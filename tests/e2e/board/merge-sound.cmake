# A merge plays its cue a semitone up over the music.
quill_e2e_game(board_merge_sound SCRIPT board/merge-sound.txt CHECK board/merge-sound.check.sh
  SEED 21=Tool1 22=Tool1)
