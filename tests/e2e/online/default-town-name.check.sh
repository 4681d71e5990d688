# The default name: "Town_" and 15 hex characters, saved with no change counted (0 is left out), in the
# public record with level 1; the restart and the next start keep that very name.
profile() { grep -o '"playerProfileSave":{[^}]*}}' "$1"; }
name=$(profile first.json | sed -n 's/.*"TownName":"\([^"]*\)".*/\1/p')
echo "$name" | grep -Eq '^Town_[a-f0-9]{15}$' || fail "no default name: $(profile first.json)"
profile first.json | grep -q '"TownNameChangeCount"' && fail "a change was counted: $(profile first.json)"
profile first.json | grep -q "\"publicProfile\":{\"level\":1,\"townName\":\"$name\"}" ||
  fail "public record: $(profile first.json)"
[ "$(profile second.json)" = "$(profile first.json)" ] || fail "after the restart: $(profile second.json)"

"$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script "$(dirname "$script")/default-town-name-again.txt" \
  2> "$data/err-again" || { cat "$data/err-again"; fail "the next start failed"; }
grep -E '(^|[^a-z])(Error|Exception)' "$data/err-again" && fail "the next start logged an error"
[ "$(profile third.json)" = "$(profile first.json)" ] || fail "after the next start: $(profile third.json)"
