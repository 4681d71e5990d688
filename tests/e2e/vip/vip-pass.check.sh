# Sourced by run-game.sh in the data folder. The purchase raised the maximum by 50 and filled the energy
# to it, the collect screen counted 20 gems in, the pass runs with 4 VIP slots; a second start keeps the
# pass and the maximum and pays nothing more in the same slot.
num() { python3 -c "import json,sys; print(json.load(open('$1'))['$2'])"; }
[ "$(num bought.json MaxEnergy)" = "$(( $(num before.json MaxEnergy) + 50 ))" ] ||
  fail "the maximum did not rise by 50: $(cat before.json) $(cat bought.json)"
[ "$(num bought.json EN)" = "$(num bought.json MaxEnergy)" ] || fail "the energy was not filled: $(cat bought.json)"
[ "$(num collected.json HC)" = "$(( $(num before.json HC) + 20 ))" ] ||
  fail "no 20 daily gems: $(cat before.json) $(cat collected.json)"
has vip.json '"active":true'
has vip.json '"vipSlots":4'
has vip.json '"vipStatus":"True"'
for png in vip-ad.png vip-purchase.png vip-collect.png vip-tile.png vip-status.png; do [ -s "$png" ] || fail "no $png"; done
printf 'wait 360\ndump-balances again.json\ndump-vip again-vip.json\nquit\n' > again.txt
run_again again.txt
has again-vip.json '"active":true'
has again-vip.json '"pendingDailyGems":0'
[ "$(num again.json HC)" = "$(num collected.json HC)" ] || fail "gems paid twice in one slot: $(cat again.json)"
[ "$(num again.json MaxEnergy)" = "$(num bought.json MaxEnergy)" ] || fail "the maximum fell back: $(cat again.json)"
