# Sourced by run-game.sh in the data folder. The energy countdown runs with the clock, and each button
# opened the shop (the script expects its screen) which then closed.
timer() {
  python3 -c "import json,sys; print(next(o.get('text','') for o in json.load(open(sys.argv[1]))['objects'] if o['path'].endswith('HeaderContent/Energy/Timer')))" "$1"
}
seconds() { echo "$1" | sed -n 's/^\([0-9]*\)m \([0-9]*\)s$/\1 \2/p' | { read -r m s && echo $((m * 60 + s)); }; }
first=$(seconds "$(timer before.json)") || fail "no countdown before: '$(timer before.json)'"
second=$(seconds "$(timer later.json)") || fail "no countdown later: '$(timer later.json)'"
[ "$first" -gt 100 ] && [ "$first" -le 120 ] || fail "countdown at start: $(timer before.json)"
# The device clock also runs on between the dumps: a slow machine adds a few seconds.
[ $((first - second)) -ge 29 ] && [ $((first - second)) -le 40 ] ||
  fail "countdown $(timer before.json) -> $(timer later.json) over 30 s"
[ -s header.png ] || fail "no header.png"
! grep -q 'ShopUIRoot.prefab' after-shop.json || fail "the shop screen is still up"
