# Sourced by run-game.sh in the data folder. The chest's rewards lie on board 0; a second start of the game
# collects each with two taps (select, collect) and closes the tip that follows, then coins and gems must have grown by what was collected
# and the save must hold no coins under a resource key.
balance() { sed -n "s/.*\"$2\": *\([0-9-]*\).*/\1/p" "$1"; }
[ -z "$(slot opened.json 15 | grep Chest1)" ] || fail "the chest is still there: $(slot opened.json 15)"
coins=0 gems=0
{
  echo "wait 240"
  for s in $(seq 0 62); do
    record=$(slot opened.json "$s")
    case "$record" in
      *'"Money1"'*) coins=$((coins + 5)) ;;
      *'"Gems1"'*) gems=$((gems + 1)) ;;
      *) continue ;;
    esac
    echo "tap-node Board0/Tile_$s/ItemVisual"; echo "wait 20"
    echo "tap-node Board0/Tile_$s/ItemVisual"; echo "wait 40"
    # Each of a new player's first three level-1 collections shows the tutorial's tip; a tap on it closes it.
    echo "wait-ms 1500"; echo "tap 540 155"; echo "wait 30"
  done
  echo "dump-balances after.json"
  echo "dump-save collected.json"
  echo "quit"
} > collect.txt
[ $((coins / 5 + gems)) = 3 ] || fail "the chest left $coins coins and $gems gems, not three rewards"
run_again collect.txt
[ $(( $(balance after.json SC) - $(balance before.json SC) )) = "$coins" ] ||
  fail "coins $(balance before.json SC) -> $(balance after.json SC), collected $coins"
[ $(( $(balance after.json HC) - $(balance before.json HC) )) = "$gems" ] ||
  fail "gems $(balance before.json HC) -> $(balance after.json HC), collected $gems"
! grep -q '"money"' collected.json || fail "coins stored as a resource: $(grep -o '"resources":{[^}]*}' collected.json)"
