# The screen is gone and nothing remembers German.
! grep -q 'ChangeLanguageUIRoot' after.json || fail "the language screen is still open"
! grep -q '"Localization.LanguageCode": "de"' prefs.json || fail "prefs: $(cat prefs.json)"
