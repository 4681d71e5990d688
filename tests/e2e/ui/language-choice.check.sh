# Both languages are listed by their own names with only English checked, and German is remembered.
names=$(grep -o '"text": "[^"]*"' languages.json)
printf '%s\n' "$names" | grep -q '"text": "English"' || fail "no English: $names"
printf '%s\n' "$names" | grep -q '"text": "Deutsch"' || fail "no Deutsch: $names"
checked=$(grep -o '"path": "[^"]*/Language_[a-z]*/Checkmark"' languages.json)
[ "$checked" = '"path": "ChangeLanguageUIRoot(Clone)/Content/LanguageSelectionButtonsParent/Language_en/Checkmark"' ] ||
  fail "checked: $checked"
grep -q '"Localization.LanguageCode": "de"' prefs.json || fail "prefs: $(cat prefs.json)"
