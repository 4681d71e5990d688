# The failure names the line and the empty name.
grep -q "accept-chain-empty.txt:3: accept-chain: the chain's name is empty" "$err" || fail "$(cat "$err")"
