# A saved music mute holds at the start and across a restart, which leaves exactly one audio service.
quill_e2e_game(audio_music_muted SCRIPT audio/music-muted.txt CHECK audio/music-muted.check.sh
  SEED pref:soundmute=1)
