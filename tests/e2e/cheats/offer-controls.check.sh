# Sourced by run-game.sh in the data folder. Every teams, events, vault, bundle, progression and tutorial
# view was built; the new vault is active with no gems; the made-up popup showed three bundles; the replay
# opened the first reveal of the chosen chain; the chosen tutorial was stored and a new start kept it.
text_of() { python3 -c "
import json
for o in json.load(open('$1'))['objects']:
    if o['path'].endswith('$2') and o.get('active', True):
        print(o.get('text', '')); break"; }
dropdown_of() { python3 -c "
import json
for o in json.load(open('$1'))['objects']:
    if o['path'].endswith('$2') and 'dropdown' in o:
        d = o['dropdown']; print(d['options'][d['value']] if d['options'] else '', '|', ','.join(d['options'])); break"; }
for view in "Events Debug" "Force Enable Teams Feature" "Show Teams UI" "Clear Teams Save" "Force Teams State Update" \
    "Force Enable Teams Gifting Feature" "Force Enable Teams Gifting Skip Cooldown With Ads" "Only one Help per Item" \
    "Vault Cheats" "Show Dynamic Bundle Example Popup" "Show all bundle ad popups" "Tutorials" "Visual Progression"; do
  grep -q "\"name\": \"$view\"" a.json || fail "no view for $view"
done
status=$(text_of v.json 'Vault Cheats/StatusText')
case "$status" in
  "Active until "*" 0 gems collected" | "No vault config.") ;;
  *) fail "v.json: the vault's status \"$status\"" ;;
esac
bundles=$(python3 -c "
import json, re
print(sum(1 for o in json.load(open('f.json'))['objects']
          if re.fullmatch(r'DynamicBundlesUIRoot\.prefab\(Clone\)/Content/Slots/DynamicBundle\d+', o['path'])
          and o.get('active', True)))")
[ "$bundles" = 3 ] || fail "f.json: $bundles bundles in the popup"
[ "$(dropdown_of a.json 'Visual Progression/Dropdown')" = "GardenRenovates | GardenRenovates,TildaRenovates" ] ||
  fail "a.json: the chains $(dropdown_of a.json 'Visual Progression/Dropdown')"
[ "$(dropdown_of a.json 'Tutorials/Dropdown')" = "Default | Default,TildaRenovatesTutorialImplementation,NewTildaRenovatesTutorialImplementation" ] ||
  fail "a.json: the tutorials $(dropdown_of a.json 'Tutorials/Dropdown')"
python3 -c "
import json,sys
r = json.load(open('p.json'))['renovationScreen']
sys.exit(0 if r['open'] and r['chain'] == 'GardenRenovates' and r['task'] == 'GardenRenovates1' else 1)" ||
  fail "p.json: no reveal of GardenRenovates1: $(cat p.json)"
for prefs in t.json u.json; do
  has "$prefs" '"CHEAT_TutorialType":"\\"Tarnwick::Quillmoor::Gameplay::PromptTutorial::NewTildaRenovatesTutorialImplementation\\""'
done
[ "$(dropdown_of c.json 'Tutorials/Dropdown' | cut -d' ' -f1)" = "NewTildaRenovatesTutorialImplementation" ] ||
  fail "c.json: after the restart $(dropdown_of c.json 'Tutorials/Dropdown')"
for png in offers.png offers-events.png offers-teams.png offers-lower.png fake.png reveal.png tutorial.png; do
  [ -s "$png" ] || fail "no $png"
done
