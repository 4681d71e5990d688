# A saved music mute holds at the start and across a restart, which leaves exactly one audio service.
quill_e2e_game(audio_music_muted SCRIPT audio/music-muted.txt CHECK audio/music-muted.check.sh
  SEED pref:soundmute=1)

# In a window the game plays through the sound card: SDL's offscreen video and dummy audio drivers stand in
# for a display and a card; the merge still climbs the scale and the music plays.
add_test(NAME e2e.audio_window_plays_on_the_device
  COMMAND bash -c [=[
    set -u
    exe="$1"; seed="$2"; data="$3"; script="$4"
    rm -rf "$data"; mkdir -p "$data"; cd "$data"
    "$seed" "$data/prefs" 21=Tool1 22=Tool1 pref:gdprcompliance=2 || exit 1
    "$exe" --fixed-dt 16 --data-dir "$data/prefs" --script "$script" 2> "$data/err"
    code=$?
    [ "$code" = 0 ] || { echo "exit code $code"; cat "$data/err"; exit 1; }
    if grep -E '(^|[^a-z])(Error|Exception)' "$data/err"; then exit 1; fi
    grep -q '"backend": "sdl"' audio.json || { echo "not on the device: $(cat audio.json)"; exit 1; }
    grep -q '"Pitch": 1.05946' audio.json || { echo "pitch: $(cat audio.json)"; exit 1; }
    grep -q '"musicPlaying": true' audio.json || { echo "no music: $(cat audio.json)"; exit 1; }
  ]=] audio-window $<TARGET_FILE:quillmoor> $<TARGET_FILE:e2e_seed_board>
      ${CMAKE_BINARY_DIR}/tests/e2e/data-audio-window ${PROJECT_SOURCE_DIR}/tests/e2e/board/merge-sound.txt)
set_tests_properties(e2e.audio_window_plays_on_the_device PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")

# A window without a usable sound card: one warning, the game plays on silently.
add_test(NAME e2e.audio_window_without_a_device_plays_silently
  COMMAND bash -c [=[
    set -u
    exe="$1"; data="$2"; script="$3"; seed="$4"
    rm -rf "$data"; mkdir -p "$data"; cd "$data"
    "$seed" "$data/prefs" legacy pref:gdprcompliance=2 || exit 1
    "$exe" --fixed-dt 16 --data-dir "$data/prefs" --script "$script" 2> "$data/err"
    code=$?
    [ "$code" = 0 ] || { echo "exit code $code"; cat "$data/err"; exit 1; }
    [ "$(grep -c 'Sound is off' "$data/err")" = 1 ] || { echo "warnings:"; cat "$data/err"; exit 1; }
    grep -q '"backend": "null"' audio.json || { echo "backend: $(cat audio.json)"; exit 1; }
  ]=] audio-no-device $<TARGET_FILE:quillmoor> ${CMAKE_BINARY_DIR}/tests/e2e/data-audio-no-device
      ${PROJECT_SOURCE_DIR}/tests/e2e/board/merge-sound.txt $<TARGET_FILE:e2e_seed_board>)
set_tests_properties(e2e.audio_window_without_a_device_plays_silently PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=no-such-driver")
