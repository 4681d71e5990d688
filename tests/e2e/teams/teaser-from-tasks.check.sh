# Sourced by run-game.sh in the data folder: Osric's first task is active after Bram's second, and a new start
# at level 5 shows the teaser story, whose continue button marks it seen.
python3 -c "
import json,sys
active = [t['id'] for t in json.load(open('tasks.json'))['active']]
sys.exit(0 if 'OsricTheBuilder1' in active else 1)" || fail "OsricTheBuilder1 is not active: $(cat tasks.json)"
printf '%s\n' 'wait 720' 'wait-ms 1500' 'dump-teams-tutorials shown.json' 'screenshot teaser.png' \
  'tap-node TeamsTeaserStoryUIRoot(Clone)/Content/ContinueButton' 'wait-ms 1500' \
  'dump-teams-tutorials seen.json' 'quit' > again.txt
run_again again.txt
has shown.json '"running":"teaser"'
has seen.json '"hasSeenTeamsTeaserTutorial":true'
[ -s teaser.png ] || fail "no teaser.png"
