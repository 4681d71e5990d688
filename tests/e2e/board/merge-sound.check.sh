# One "Merge" start at pitch 1.05946, and the music plays at full volume.
merges=$(grep -c '"cue": "Merge"' audio.json)
[ "$merges" = 1 ] || fail "$merges merge cues: $(cat audio.json)"
grep -A2 '"cue": "Merge"' audio.json | grep -q '"pitch": 1.05946' || fail "merge pitch: $(cat audio.json)"
grep -q '"musicPlaying": true' audio.json || fail "no music: $(cat audio.json)"
grep -q '"MusicVolume": 0.0' audio.json || fail "music volume: $(cat audio.json)"
