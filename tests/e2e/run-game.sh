#!/usr/bin/env bash
# One end-to-end run of the game: a fresh data folder, an optional seeded save, the game headless with one
# script, then the run's checks. Fails on a non-zero exit or, unless allowed, on an error line in the log.
# usage: run-game.sh --exe GAME --seeder SEEDER --data DIR --script FILE [--check FILE] [--exit CODE]
#                    [--real-time] [--allow-errors] [--first-start] [--game-arg OPTION]... [--seed ARG...]
# The check file is sourced in the data folder with $data, $err and the helpers below. The privacy notice
# counts as accepted before the first start (so no run waits on it) unless --first-start says otherwise.
set -u
exe="" seeder="" data="" script="" check="" expected_code=0 fixed_dt=16 allow_errors=0 first_start=0 seed=()
game_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --exe) exe="$2"; shift 2 ;;
    --seeder) seeder="$2"; shift 2 ;;
    --data) data="$2"; shift 2 ;;
    --script) script="$2"; shift 2 ;;
    --check) check="$2"; shift 2 ;;
    --exit) expected_code="$2"; shift 2 ;;
    --real-time) fixed_dt=0; shift ;;
    --allow-errors) allow_errors=1; shift ;;
    --first-start) first_start=1; shift ;;
    --game-arg) game_args+=("$2"); shift 2 ;;
    --seed) shift; seed=("$@"); break ;;
    *) echo "run-game.sh: unknown option $1"; exit 2 ;;
  esac
done

# The saved board's records, one a line; `slot FILE N` is the record of slot N (0-125).
slots() { sed -n 's/.*"BoardItems":\[\([^]]*\)\].*/\1/p' "$1" | sed 's/},{/}\n{/g'; }
slot() { slots "$1" | sed -n "$(( $2 + 1 ))p"; }
fail() { echo "$*"; exit 1; }
# A dump without its spaces and line breaks; `has FILE PATTERN` fails the run unless the dump matches.
compact() { tr -d ' \n' < "$1"; }
has() { compact "$1" | grep -q "$2" || fail "$1: $(cat "$1")"; }
# The device of data folder DIR has accepted the privacy notice (for checks that start the game on another
# folder).
accept_privacy_notice() { "$seeder" "$1" legacy pref:gdprcompliance=2 || fail "accepting the notice in $1 failed"; }
# Starts the game again on the same data folder with SCRIPT and the run's game options, its log added to $err.
run_again() {
  "$exe" --headless --fixed-dt 16 --data-dir "$data/prefs" --script "$1" "${game_args[@]}" 2>> "$err" ||
    fail "second run: $(tail -5 "$err")"
}
# Starts the game again, waits for the main scene, dumps the save to FILE, runs the further script lines
# given, and quits.
restart_and_dump_save() {
  { printf 'wait 720\nexpect-node MainCanvas/SceneScripts\ndump-save %s\n' "$1"; shift
    [ $# -gt 0 ] && printf '%s\n' "$@"; echo quit; } > again.txt
  run_again again.txt
}

rm -rf "$data"; mkdir -p "$data"; cd "$data" || exit 1
err="$data/err"
if [ "$first_start" = 0 ]; then
  # The accepted notice is a device preference: a seeded save takes it along, else only it is written.
  if [ ${#seed[@]} -gt 0 ]; then seed+=(pref:gdprcompliance=2); else seed=(legacy pref:gdprcompliance=2); fi
fi
if [ ${#seed[@]} -gt 0 ]; then "$seeder" "$data/prefs" "${seed[@]}" || exit 1; fi
args=(--headless --data-dir "$data/prefs" --script "$script")
[ "$fixed_dt" != 0 ] && args+=(--fixed-dt "$fixed_dt")
args+=("${game_args[@]}")
"$exe" "${args[@]}" 2> "$err"
code=$?
[ "$code" = "$expected_code" ] || { echo "exit code $code, expected $expected_code"; cat "$err"; exit 1; }
if [ "$allow_errors" = 0 ] && grep -E '(^|[^a-z])(Error|Exception)' "$err"; then exit 1; fi
if [ -n "$check" ]; then source "$check"; fi
exit 0
