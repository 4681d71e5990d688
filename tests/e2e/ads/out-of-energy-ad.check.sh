# Sourced by run-game.sh in the data folder: the ad offer showed the refill's 10 energy; the watched ad gave
# them (the gems untouched) and put the next refill ad 600 s after the reward; the popup then counted the
# cooldown down, and ten minutes later offered the ad again. A second start keeps energy and cooldown.
for png in offer.png cooldown.png again.png; do [ -s "$png" ] || fail "no $png"; done
text_of() { grep -A12 "\"path\": \"MainCanvas/Popups/OutOfEnergyPopup/Content/$2\"," "$1" | grep -o '"text": "[^"]*"' | head -1; }
case "$(text_of offer.json AdOffer/AdRewardView/Amount)" in *10*) ;; *) fail "the ad offer reads $(text_of offer.json AdOffer/AdRewardView/Amount)" ;; esac
case "$(text_of cooldown.json OutOfAds/ResetTimeText)" in *'00h 09m'*) ;; *) fail "the cooldown reads $(text_of cooldown.json OutOfAds/ResetTimeText)" ;; esac
balance() { python3 -c "import json; print(json.load(open('$1'))['$2'])"; }
[ "$(balance b.json EN)" = 10 ] || fail "energy after the ad: $(balance b.json EN)"
[ "$(balance b.json HC)" = 30 ] || fail "gems after the ad: $(balance b.json HC)"
next_energy_ad() { python3 -c "
import json
print((json.load(open('$1')).get('adSave') or {}).get('nextEnergyAdAvailableTime'))"; }
first=$(next_energy_ad s.json)
[ "$first" != None ] || fail "no next energy ad time saved"
ahead=$(python3 -c "import time; print(round($first / 1e7 - (time.time() + 62135596800)))")
[ "$ahead" -gt 540 ] && [ "$ahead" -le 600 ] || fail "the next energy ad is $ahead s ahead, not 600"
restart_and_dump_save again.json 'dump-balances again-b.json'
[ "$(next_energy_ad again.json)" = "$first" ] || fail "after a restart the next energy ad is $(next_energy_ad again.json), not $first"
[ "$(balance again-b.json EN)" -ge 10 ] || fail "after a restart the energy is $(balance again-b.json EN)"
