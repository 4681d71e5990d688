# Sourced by run-game.sh in the data folder, after the first run with --seed 7. Two more fresh data folders:
# the same seed again, and another one. Saves are compared without their times.
again() {  # again FOLDER SEED
  mkdir -p "$1" && accept_privacy_notice "$1/prefs" && (cd "$1" && "$exe" --headless --fixed-dt 16 --seed "$2" --data-dir "$1/prefs" --script "$script" \
    2>> "$err") || fail "the run with seed $2 failed: $(tail -5 "$err")"
}
# The save without what the clock decides: dates, times, when it was saved, the session's length in real time.
timeless() {
  python3 - "$1" <<'PY'
import json, re, sys
DATE = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d")
CLOCK = re.compile(r"(time|date|stamp|saved|SessionLength)", re.I)
def strip(value):
    if isinstance(value, dict):
        return {k: strip(v) for k, v in value.items() if not CLOCK.search(k)}
    if isinstance(value, list):
        return [strip(v) for v in value]
    if isinstance(value, str) and DATE.match(value):
        return "a time"
    return value
print(json.dumps(strip(json.load(open(sys.argv[1]))), indent=1, sort_keys=True))
PY
}
board() { python3 -c "import json,sys; print(json.dumps(json.load(open(sys.argv[1]))['boardSave']['BoardItems']))" "$1"; }
[ -s save.json ] || fail "no save from the first run"
again "$data/same" 7
again "$data/other" 8
timeless save.json > first.txt
timeless same/save.json > same.txt
diff -u first.txt same.txt > same.diff || fail "the same seed left another save: $(head -40 same.diff)"
[ "$(board save.json)" != "$(board other/save.json)" ] || fail "another seed left the same board"
