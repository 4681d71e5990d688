# Sourced by run-game.sh in the data folder. The advert shows the first bundle's contents and price; its
# close at idle records the display time, the badge's advert records none; a second start within the
# cooldown opens no advert.
for png in bundle-advert.png bundle-advert-badge.png; do [ -s "$png" ] || fail "no $png"; done
node_text() { grep -A14 "\"path\": \"BundleAdvertisementUIRoot.prefab(Clone)/Content/$1\"" advert.json | grep -o '"text": "[^"]*"' | head -1; }
[ "$(node_text Title)" = '"text": "Tilda'"'"'s Starter Bundle"' ] || fail "title: $(node_text Title)"
[ "$(node_text Value)" = '"text": "+150%"' ] || fail "value: $(node_text Value)"
[ "$(node_text BuyButton/Price)" = '"text": "$1.99"' ] || fail "price: $(node_text BuyButton/Price)"
case "$(node_text Timer)" in '"text": "23:5'*) ;; *) fail "timer: $(node_text Timer)" ;; esac
shown() { python3 -c "import json; print(json.load(open('$1'))['shopSave'].get('lastBundleConversionOfferDisplayTime',0))"; }
[ "$(shown closed.json)" -gt 0 ] || fail "closing the advert at idle recorded no display time"
[ "$(shown tapped.json)" = "$(shown closed.json)" ] || fail "the badge's advert changed the display time"
printf 'wait 240\nexpect-node MainCanvas/SceneScripts\ndump-save again.json\ndump-tree again-tree.json\nquit\n' > again.txt
run_again again.txt
[ "$(shown again.json)" = "$(shown closed.json)" ] || fail "the second start changed the display time"
if grep -q 'BundleAdvertisementUIRoot.prefab(Clone)/Content' again-tree.json; then fail "an advert opened within the cooldown"; fi
true
