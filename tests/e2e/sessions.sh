# Helpers for end-to-end runs of several sessions of the game on one data folder. Source it after setting
# exe (the game), data (the run's folder, emptied here) and scripts (the folder of the session scripts).
# Each session's log is "$data/NAME.err"; its dumps land in $data.
set -u
rm -rf "$data"; mkdir -p "$data"; cd "$data" || exit 1

fail() { echo "$*"; exit 1; }

# The lines of a log that report an error, less those $allowed (an extended regex) expects.
error_lines() {
  if [ -n "${allowed:-}" ]; then
    grep -E '(^|[^a-z])(Error|Exception)' "$1" | grep -vE "$allowed"
  else
    grep -E '(^|[^a-z])(Error|Exception)' "$1"
  fi
}

# accept_privacy_notice FOLDER: the device of that data folder has accepted the privacy notice, as a player's
# who has played before, so no start waits on it (needs $seeder, the save seeder). Once per folder and run.
accept_privacy_notice() {
  case " ${accepted_folders:-} " in *" $1 "*) [ -e "$1/prefs.db" ] && return 0 ;; esac
  "$seeder" "$1" legacy pref:gdprcompliance=2 || fail "accepting the privacy notice in $1 failed"
  accepted_folders="${accepted_folders:-} $1"
}

# session [--real-time] NAME SCRIPT [GAME OPTION...]: one headless run, 16 ms frames unless real time, on the
# data folder $prefs ($data/prefs unless set), whose privacy notice counts as accepted when $seeder is set;
# fails on a non-zero exit or an unexpected error line.
session() {
  local frames=(--fixed-dt 16)
  if [ "$1" = --real-time ]; then frames=(); shift; fi
  local name="$1" script="$2"; shift 2
  if [ -n "${seeder:-}" ]; then accept_privacy_notice "${prefs:-$data/prefs}"; fi
  "$exe" --headless "${frames[@]}" --data-dir "${prefs:-$data/prefs}" --script "$scripts/$script" "$@" \
    2> "$data/$name.err"
  local code=$?
  [ "$code" = 0 ] || { cat "$data/$name.err"; fail "$name: exit code $code"; }
  local errors
  errors=$(error_lines "$data/$name.err")
  [ -z "$errors" ] || fail "$name: $errors"
}

# wait_for FILE PATTERN [SECONDS]: until FILE exists (and holds PATTERN, when one is given).
wait_for() {
  local i
  for i in $(seq 1 $(( ${3:-60} * 20 ))); do
    if [ -e "$1" ] && { [ -z "$2" ] || grep -qE "$2" "$1"; }; then return 0; fi
    sleep 0.05
  done
  fail "waited in vain for ${2:-the file} in $1"
}

# start_server SERVER [PORT]: the game-server stand-in on loopback (any free port unless given), with its
# data in $data/server; sets server_pid and server_url. Stopped when the run ends.
start_server() {
  local out="$data/server.out.$RANDOM"
  "$1" --port "${2:-0}" --data-dir "$data/server" --content "$content" > "$out" 2>> "$data/server.err" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null' EXIT
  wait_for "$out" '^listening on 127\.0\.0\.1:' 20
  server_port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$out")
  server_url="http://127.0.0.1:$server_port"
}

# The saved board's records, one a line; `slot FILE N` is the record of slot N (0-125).
slots() { sed -n 's/.*"BoardItems":\[\([^]]*\)\].*/\1/p' "$1" | sed 's/},{/}\n{/g'; }
slot() { slots "$1" | sed -n "$(( $2 + 1 ))p"; }
# The first number saved under a key: `number FILE Level`.
number() { grep -o "\"$2\": *[0-9]*" "$1" | head -n 1 | sed "s/.*: *//"; }
