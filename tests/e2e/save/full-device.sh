#!/usr/bin/env bash
# The data folder on a 2 MB file system filled to its last few kilobytes, in the running game: the start
# keeps the seeded progress (nothing moved aside), the notice and the marker tell the player, space freed
# while the game runs is used by the next retry, the game quits cleanly, and the next start has what was
# played. Mounting needs root (as CI runs); where it is refused the run says so and is skipped.
# usage: full-device.sh GAME SEEDER DATA_DIR SCRIPTS_DIR
exe="$1" seeder="$2" data="$3" scripts="$4"
set -u
mnt="$data/device"
fail() { echo "$*"; exit 1; }
umount "$mnt" 2>/dev/null
rm -rf "$data"; mkdir -p "$mnt"; cd "$data" || exit 1
if ! mount -t tmpfs -o size=2m quill-e2e-full "$mnt" 2> mount.err; then
  echo "skipped: a 2 MB file system cannot be mounted here: $(cat mount.err)"
  exit 77
fi
trap 'umount "$mnt" 2>/dev/null' EXIT
prefs="$mnt/prefs"
run() { "$exe" --headless --fixed-dt 16 --data-dir "$prefs" --script "$@"; }
errors() { grep -E '(^|[^a-z])(Error|Exception)' "$1"; }
count() { grep -c "$2" "$1"; }
aside() { ls "$prefs" | grep -E 'corrupt|unreadable'; }
compact() { tr -d ' \n' < "$1"; }
field() { compact "$1" | sed -n "s/.*\"$2\":\([^,}]*\).*/\1/p"; }
board() { compact "$1" | sed -n 's/.*"BoardItems":\(\[[^]]*\]\).*/\1/p'; }

"$seeder" "$prefs" energy=80 30=ToolBox1 pref:gdprcompliance=2 || fail "the seeder failed"
run "$scripts/first-session.txt" 2> first.err || fail "first session: $(tail -5 first.err)"
! errors first.err || fail "the first session logged errors"

available=$(df -k --output=avail "$mnt" | tail -1)
dd if=/dev/zero of="$mnt/filler" bs=1k count=$((available - 8)) 2> /dev/null
cp "$prefs/prefs.db" prefs-before.db
[ "$(df -k --output=avail "$mnt" | tail -1)" -le 16 ] || fail "the device is not full: $(df -k "$mnt")"

run "$scripts/full-device.txt" 2> full.err &
game=$!
for _ in $(seq 1 1200); do [ -s marker.png ] && break; kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
[ -s marker.png ] || { wait "$game"; fail "the game did not get to the marker: $(tail -5 full.err)"; }
# While the device is full the save on it is left exactly as it was.
cmp -s "$prefs/prefs.db" prefs-before.db || fail "prefs.db changed on the full device"
[ -z "$(aside)" ] || fail "moved aside: $(aside)"
rm "$mnt/filler" && touch freed
wait "$game" || fail "exit code of the game: $(tail -5 full.err)"

[ -s notice.png ] && [ -s recovered.png ] || fail "a screenshot is missing"
grep -q '"path": "SaveFailureUIRoot(Clone)/Content/ReasonText"' notice.json || fail "no notice"
grep -q "The device's storage is full" notice.json || fail "the notice gives no reason: $(grep -A3 ReasonText notice.json)"
grep -q '"path": "MainCanvas/SafeArea/SaveFailureMarker/Badge"' marker.json || fail "no marker while failing"
! grep -q '"path": "MainCanvas/SafeArea/SaveFailureMarker/Badge"' recovered-tree.json || fail "the marker stayed"
! grep -q 'SaveFailureUIRoot' recovered-tree.json || fail "the notice stayed"
[ "$(field started.json failure)" = '"Full"' ] || fail "started: $(cat started.json)"
[ "$(field failing.json prefsPending)" = true ] || fail "failing: $(cat failing.json)"
[ "$(field recovered.json failure)" = '"None"' ] && [ "$(field recovered.json prefsPending)" = false ] ||
  fail "recovered: $(cat recovered.json)"
# One error when saving started to fail, one line when it worked again, one warning from the game's own
# server, and no exception.
[ "$(count full.err 'Error: Progress cannot be saved')" = 1 ] || fail "errors: $(errors full.err)"
[ "$(errors full.err | wc -l)" = 1 ] || fail "other errors: $(errors full.err)"
[ "$(count full.err 'Progress is saved again')" = 1 ] || fail "no recovery line: $(tail -5 full.err)"
[ "$(count full.err 'embedded game server is unavailable')" = 1 ] || fail "server warnings: $(grep -i warning full.err)"
[ -z "$(aside)" ] || fail "moved aside: $(aside)"
[ "$(field played.json EN)" -lt 80 ] || fail "nothing was played: $(cat played.json)"

# The next start has what was played.
printf 'wait 720\nexpect-node MainCanvas/SceneScripts\ndump-balances again.json\ndump-save again-save.json\nquit\n' \
  > again.txt
run again.txt 2> again.err || fail "next start: $(tail -5 again.err)"
! errors again.err || fail "the next start logged errors"
[ "$(field again.json EN)" = "$(field played.json EN)" ] || fail "energy: $(cat played.json) then $(cat again.json)"
[ -n "$(board again-save.json)" ] && [ "$(board again-save.json)" = "$(board played-save.json)" ] ||
  fail "the board changed across the restart"
exit 0
