# The resource catalog shows coins for "SC", the flags cover both languages, and the one error of the run is
# the script's own line about the missing catalog.
grep -A1 '"Key": "SC"' res.json | grep -q '"Sprite": "Resources/Coins"' || fail "SC: $(cat res.json)"
grep -q '"Sprite": "Flags/de"' languages.json || fail "languages: $(cat languages.json)"
errors=$(grep -E '(^|[^a-z])(Error|Exception)' "$err")
[ "$(printf '%s\n' "$errors" | wc -l)" = 1 ] || fail "errors: $errors"
printf '%s\n' "$errors" | grep -q "sprite-catalogs.txt:6: dump-sprite-catalog: no sprite catalog 'NoSuchCatalog'" ||
  fail "errors: $errors"
