# Sourced by run-game.sh in the data folder: 103 coins after the sale with the bar's undo texts, 100 and
# Tool3 back on slot 21 after the undo, 103 after the second sale; after a restart the sale is final:
# slot 21 is empty, the coins stay and no undo is offered.
balance() { sed -n "s/.*\"$2\": *\([0-9-]*\).*/\1/p" "$1"; }
[ -s undo.png ] || fail "no screenshot"
[ "$(balance sold.json SC)" = 103 ] || fail "coins after the sale: $(balance sold.json SC), not 103"
compact undo-tree.json | grep -q '"text":"Sold!"' || fail "the info bar does not offer the undo: $(compact undo-tree.json | grep -o '"path":"MainCanvas/InfoPresenter[^}]*"text":"[^"]*"' | head -5)"
[ "$(balance undone.json SC)" = 100 ] || fail "coins after the undo: $(balance undone.json SC), not 100"
slot undone-save.json 21 | grep -q '"Tool3"' || fail "Tool3 is not back on slot 21: $(slot undone-save.json 21)"
[ "$(balance sold-again.json SC)" = 103 ] || fail "coins after the second sale: $(balance sold-again.json SC)"
restart_and_dump_save again.json 'wait 30' 'dump-tree again-tree.json' 'dump-balances again-balances.json'
slot again.json 21 | grep -q '"itemDataName":""' || fail "after a restart slot 21 holds $(slot again.json 21)"
[ "$(balance again-balances.json SC)" = 103 ] || fail "after a restart the coins are $(balance again-balances.json SC)"
compact again-tree.json | grep -q '"text":"Sold!"' && fail "after a restart the undo is still offered"
true
