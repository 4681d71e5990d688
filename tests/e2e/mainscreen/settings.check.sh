# Sourced by run-game.sh in the data folder: the switches are stored and applied, the copied id is the one
# shown, "delete" keeps the confirm button off, and the reset left a first run's save that a new start keeps.
for shot in settings data-menu delete warning confirm after-reset; do [ -s "$shot.png" ] || fail "no $shot.png"; done
for key in sfx_muted soundmute IsHapticsEnabled; do has prefs.json "\"$key\":1"; done
has audio.json '"MusicVolume":-80.0'
has audio.json '"SFXVolume":-80.0'
field() {
  python3 -c "import json,sys; print(next(o.get(sys.argv[3],'') for o in json.load(open(sys.argv[1]))['objects'] if o['path']==sys.argv[2]))" "$@"
}
shown=$(field settings.json 'SettingsUIRoot(Clone)/Content/PlayerIdText' text)
[ -n "$shown" ] && [ "$(cat clip.txt)" = "$shown" ] || fail "clipboard '$(cat clip.txt)', id shown '$shown'"
[ "$(field lower.json 'AccountManagementResetSaveConfirmationUIRoot(Clone)/Content/OkButton' interactable)" = False ] ||
  fail "the confirm button works with 'delete' typed"
# The seeded ToolBox5 is gone; the first run's board, level and tutorial begin again.
[ "$(slot fresh.json 20)" = '{"itemDataName":""}' ] || fail "slot 20: $(slot fresh.json 20)"
has fresh.json '"generalSave":{"Level":1,"Energy":80,"MaxEnergy":100,"Coins":250,"Gems":30,'
has fresh.json '"tutorialSave":{}'
[ "$(slot fresh.json 13)" = '{"itemDataName":"ToolBox1","itemsRemaining":10}' ] || fail "slot 13: $(slot fresh.json 13)"
restart_and_dump_save again.json "dump-prefs again-prefs.json"
[ "$(slot again.json 20)" = '{"itemDataName":""}' ] || fail "after a new start, slot 20: $(slot again.json 20)"
has again.json '"Coins":250'
for key in sfx_muted soundmute IsHapticsEnabled; do has again-prefs.json "\"$key\":1"; done
