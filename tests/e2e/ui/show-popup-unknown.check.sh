# The run's one error is the script's line naming the popup.
errors=$(grep -E '(^|[^a-z])(Error|Exception)' "$err")
[ "$(printf '%s\n' "$errors" | wc -l)" = 1 ] || fail "errors: $errors"
printf '%s\n' "$errors" |
  grep -q "show-popup-unknown.txt:3: show-popup: GetPopup failed with given popup name 'NoSuchPopup'." ||
  fail "errors: $errors"
