# The card showed level and name; the rename was free (gems stay 60) and reached the game server, which
# the public record follows; the picked avatar is on the card, in the record, and kept over a second start,
# where the map's badge reads the new name.
profile() { grep -o '"playerProfileSave":{[^}]*}}' "$1"; }
has profile.json '"path":"PlayerProfileUIRoot(Clone)/Content/Card/LevelText","name":"LevelText","active":true,"rect":{[^}]*},"text":"1"'
has save.json '"TownName":"Harbour_7"'
has save.json '"TownNameChangeCount":1'
has save.json '"TownNameChangePrompted":true'
profile save.json | grep -q '"townName":"Harbour_7"' || fail "public record: $(profile save.json)"
profile save.json | grep -q '"avatarName":"Avatar03"' || fail "public record: $(profile save.json)"
has save.json '"Gems":60'
has avatar.json '"path":"PlayerProfileUIRoot(Clone)/Content/Card/TownNameButton/TownNameText","name":"TownNameText","active":true,"rect":{[^}]*},"text":"Harbour_7"'
for shot in profile rename picker avatar; do [ -s "$shot.png" ] || fail "no $shot.png"; done

restart_and_dump_save again.json 'tap-node MainCanvas/NavigationBar/TasksButton' 'wait 90' \
  'expect-text MainCanvas/MetaView/MapView/TownName/Content/NameText Harbour_7'
[ "$(profile again.json)" = "$(profile save.json)" ] || fail "after the second start: $(profile again.json)"
