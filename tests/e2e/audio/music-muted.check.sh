# The saved mute holds at the start and after a restart, and a restart leaves one audio service.
for dump in audio.json after-restart.json; do
  grep -q '"MusicVolume": -80.0' "$dump" || fail "$dump: $(cat "$dump")"
  grep -q '"SFXVolume": 0.0' "$dump" || fail "$dump: $(cat "$dump")"
done
services=$(grep -c '"name": "Audio"' tree.json)
[ "$services" = 1 ] || fail "$services audio services after the restart"
