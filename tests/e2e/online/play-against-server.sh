#!/usr/bin/env bash
# The game against quillmoor-server over HTTP: a first start on a seeded board logs in, syncs the save, reads
# the configuration by hash and the server time, and merges two Tool1; a second start with the same device id
# on a fresh data folder comes up on the main scene with the merged Tool2, downloaded from the server.
# usage: play-against-server.sh GAME SERVER SEEDER CONTENT DATA FIRST_SCRIPT SECOND_SCRIPT
set -u
game="$1" server="$2" seeder="$3" content="$4" data="$5" first="$6" second="$7"
fail() { echo "$*"; exit 1; }
slot() { sed -n 's/.*"BoardItems":\[\([^]]*\)\].*/\1/p' "$1" | sed 's/},{/}\n{/g' | sed -n "$(( $2 + 1 ))p"; }
no_errors() { if grep -E '(^|[^a-z])(Error|Exception)' "$1"; then fail "$1 holds an error"; fi; }

rm -rf "$data"; mkdir -p "$data/server"; cd "$data" || exit 1
"$server" --port 0 --data-dir "$data/server" --content "$content" > server.out 2> server.log &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
for _ in $(seq 1 200); do grep -q '^listening on 127.0.0.1:' server.out && break; sleep 0.05; done
port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' server.out)
[ -n "$port" ] || { cat server.log; fail "the server did not start"; }
url="http://127.0.0.1:$port"

"$seeder" "$data/first" 21=Tool1 22=Tool1 pref:gdprcompliance=2 || exit 1
"$game" --headless --fixed-dt 16 --data-dir "$data/first" --server "$url" --script "$first" 2> first.err
code=$?
[ "$code" = 0 ] || { cat first.err; fail "first start: exit code $code"; }
no_errors first.err
for call in "POST /v2/account/authenticate/device 200" "PUT /v2/storage 200" \
            "POST /v2/rpc/get-game-configuration-v2 200" "POST /v2/rpc/get-server-state 200"; do
  grep -q "$call\$" server.log || { cat server.log; fail "the server never answered $call"; }
done
slot after-merge.json 21 | grep -q '"itemDataName":"Tool2"' || fail "first start, slot 21: $(slot after-merge.json 21)"

# What the server keeps, asked as that device would ask: the answer is written with snake_case names.
key=$(sed -n '/"Production"/,/}/s/.*"Key": *"\([^"]*\)".*/\1/p' "$content/online-play.json")
body="{\"id\":\"$(head -n 1 "$data/first/device-id")\"}"
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'POST /v2/account/authenticate/device?create=false HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nAuthorization: Basic %s\r\nContent-Type: application/json\r\nContent-Length: %d\r\n\r\n%s' \
  "$(printf '%s:' "$key" | base64 -w0)" "${#body}" "$body" >&3
login=$(cat <&3)
exec 3>&-
echo "$login" | grep -q '"refresh_token":"' || fail "the login answer is not in the server's format: $login"

# The same player, who accepted the privacy notice on this device before.
"$seeder" "$data/second" legacy pref:gdprcompliance=2 || exit 1
cp "$data/first/device-id" "$data/second/device-id"
"$game" --headless --fixed-dt 16 --data-dir "$data/second" --server "$url" --script "$second" 2> second.err
code=$?
[ "$code" = 0 ] || { cat second.err; fail "second start: exit code $code"; }
no_errors second.err
[ -s second-start.png ] || fail "no screenshot of the second start"
slot second-start.json 21 | grep -q '"itemDataName":"Tool2"' || fail "second start, slot 21: $(slot second-start.json 21)"
[ "$(slot second-start.json 22)" = '{"itemDataName":""}' ] || fail "second start, slot 22: $(slot second-start.json 22)"
exit 0
