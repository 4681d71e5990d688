# Sourced by run-game.sh in the data folder. The first offer runs with its badge and a readable countdown;
# after its day and a restart it has expired, the next waits out the interval, and a second start agrees.
[ -s bundle-badge.png ] || fail "no bundle-badge.png"
has b1.json '"unlocked":true,"currentTier":1,"active":"bundle_t1","onCooldown":true,'
has b1.json '"badge":"20'
has b1.json '"identifier":"bundle_t1","isActive":true,'
has s1.json '"bundles":\[{"identifier":"bundle_t1","isActive":true,"endTime":[0-9]*,"hasBeenSeen":true}\]'
grep -A12 '"path": "MainCanvas/BoardsCollectionView/BoardBadgeContainer/BadgeSlot0/BundleBadge(Clone)/Button/Timer"' tree.json |
  grep -q '"text": "23:59:' || fail "the badge's countdown does not read 23:59:xx"
has b2.json '"active":null,"onCooldown":true,'
has b2.json '"badge":null,'
has b2.json '"identifier":"bundle_t1","isActive":false,'
has s2.json '"bundles":\[{"identifier":"bundle_t1","endTime":[0-9]*,"hasBeenSeen":true}\]'
printf 'wait 240\nexpect-node MainCanvas/SceneScripts\ndump-bundles b3.json\nquit\n' > again.txt
run_again again.txt
has b3.json '"active":null,"onCooldown":true,'
has b3.json '"badge":null,'
has b3.json '"identifier":"bundle_t1","isActive":false,'
