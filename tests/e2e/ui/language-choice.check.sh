# Both languages are listed by their own names with only English checked, and German is remembered.
names=$(grep -o '"text": "[^"]*"' languages.json)
printf '%s\n' "$names" | grep -q '"text": "English"' || fail "no English: $names"
printf '%s\n' "$names" | grep -q '"text": "Deutsch"' || fail "no Deutsch: $names"
checked=$(grep -o '"path": "[^"]*/Language_[a-z]*/Checkmark"' languages.json)
[ "$checked" = '"path": "ChangeLanguageUIRoot(Clone)/Content/LanguageSelectionButtonsParent/Language_en/Checkmark"' ] ||
  fail "checked: $checked"
grep -q '"Localization.LanguageCode": "de"' prefs.json || fail "prefs: $(cat prefs.json)"
# The screen's dim darkens everything under it and beside its panel: the navigation bar, the board's lowest
# rows and the header (pixels from the bottom left of the 1080 x 1920 screen).
bright() { python3 "$(dirname "$script")/../png-brightness.py" "$@"; }
for area in "0 0 1080 190" "0 230 1080 280" "0 1730 1080 190"; do
  before=$(bright board.png $area) after=$(bright languages.png $area)
  [ $((after * 100)) -lt $((before * 75)) ] || fail "not dimmed at $area: $before before the screen, $after under it"
done
