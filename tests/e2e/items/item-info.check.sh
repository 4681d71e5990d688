# Sourced by run-game.sh in the data folder. The English chain name is the title; a new player has seen
# levels 1 to 3 of the hammers and the star hammer (level 6) stays hidden until level 5 is seen, so five
# entries show, numbered 1 to 5, the first one highlighted.
[ -s item-info.png ] || fail "no screenshot"
paths() { grep -o '"path": *"[^"]*"' "$1" | sed 's/"path": *"\(.*\)"/\1/'; }
# The texts of the objects at a path, one a line, in tree order.
texts_of() {
  awk -v want="\"path\": \"$2\"" '/"path":/ { on = index($0, want) > 0 }
    on && /"text":/ { sub(/.*"text": *"/, ""); sub(/".*/, ""); print; on = 0 }' "$1"
}
root='ItemInfoUIRoot(Clone)/Content'
[ "$(texts_of info.json "$root/Title")" = "Tools" ] || fail "title: $(texts_of info.json "$root/Title")"
links=$(paths info.json | grep -c "^$root/Chain/ChainLink\$")
[ "$links" = 5 ] || fail "$links chain entries shown"
numbers=$(texts_of info.json "$root/Chain/ChainLink/Number" | tr '\n' ' ')
[ "$numbers" = "1 2 3 4 5 " ] || fail "numbers: $numbers"
selected=$(paths info.json | grep -c "^$root/Chain/ChainLink/Selected\$")
[ "$selected" = 1 ] || fail "$selected entries highlighted"
first_link=$(paths info.json | awk -v link="$root/Chain/ChainLink" '$0 == link { n++ } n == 1 && $0 == link "/Selected"' | wc -l)
[ "$first_link" = 1 ] || fail "the first entry is not the highlighted one"
! grep -q 'ItemInfoUIRoot' closed.json || fail "Escape left the screen open"
! grep -q 'ItemInfoUIRoot' tapped-beside.json || fail "a tap beside the panel left the screen open"
