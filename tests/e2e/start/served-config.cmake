# The served configuration, not the bundled document: the stand-in server (over HTTP on loopback) serves the
# shipped configuration with one item renamed, the game's remote configuration names that document's hash,
# and the first board holds the renamed item where the bundle has Tool1. Under fixed frames the frame loop
# gives the server's answers time to arrive.
add_test(NAME e2e.game_board_uses_the_served_configuration
  COMMAND bash -c [=[
    set -u
    exe="$1"; server="$2"; data="$3"; content="$4"; script="$5"; seed="$6"
    fail() { echo "$*"; [ -f "$data/err" ] && tail -20 "$data/err"; exit 1; }
    rm -rf "$data"; mkdir -p "$data"; cd "$data"
    cp -rL "$content" bundle; cp -rL "$content" served
    sed 's/"Tool1"/"Hammer1"/g' bundle/game-config.json > served/game-config.json
    hash=$(sha256sum served/game-config.json | cut -c1-32)
    printf '{"forceUpdateRequired": false, "forceUpdateStoreUrl": "", "configurationMetadata": {"hash": "%s"}}\n' \
      "$hash" > bundle/remote-config.json
    "$seed" "$data/prefs" legacy pref:gdprcompliance=2 || fail "seeding failed"
    "$server" --port 0 --data-dir "$data/server" --content "$data/served" > server.out 2> server.err &
    pid=$!
    for i in $(seq 1 200); do grep -q '^listening on 127.0.0.1:' server.out && break; sleep 0.05; done
    port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' server.out)
    [ -n "$port" ] || { kill "$pid"; fail "the server did not start: $(cat server.err)"; }
    QUILL_CONTENT_DIR="$data/bundle" "$exe" --headless --fixed-dt 16 --server "http://127.0.0.1:$port" \
      --data-dir "$data/prefs" --script "$script" 2> err
    code=$?
    kill -TERM "$pid"; wait "$pid"
    [ "$code" = 0 ] || fail "exit code $code"
    [ -f "prefs/Configs/Config-$hash.json" ] || fail "the served configuration was not downloaded"
    board=$(sed -n 's/.*"BoardItems":\[\([^]]*\)\].*/\1/p' served.json)
    echo "$board" | grep -q '"itemDataName":"Hammer1"' || fail "no Hammer1 on the board: $board"
    ! echo "$board" | grep -q '"itemDataName":"Tool1"' || fail "the bundle's Tool1 is on the board"
    grep -q '"id": *"Hammer1"' catalogue.json || fail "the catalogue has no Hammer1"
  ]=] served-config $<TARGET_FILE:quillmoor> $<TARGET_FILE:quillmoor-server>
      ${CMAKE_CURRENT_BINARY_DIR}/data-served-config ${CMAKE_BINARY_DIR}/content
      ${CMAKE_CURRENT_SOURCE_DIR}/start/served-config.txt $<TARGET_FILE:e2e_seed_board>)
