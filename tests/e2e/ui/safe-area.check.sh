# Which run it is comes from the data folder's name ("notched" or not): tops of the safe area and the header at
# 1920 - notch, the header's backdrop at the screen's top edge.
top() {
  grep -A10 "\"path\": \"$1\"," tree.json | awk '/"y":/ { y = $2 + 0 } /"height":/ { print y + $2; exit }'
}
height() {
  grep -A10 "\"path\": \"$1\"," tree.json | awk '/"height":/ { print $2 + 0; exit }'
}
case "$data" in
  *notched*) safe=1830 ;;
  *) safe=1920 ;;
esac
[ "$(height MainCanvas/SafeArea)" = "$safe" ] || fail "safe area height $(height MainCanvas/SafeArea), expected $safe"
[ "$(top MainCanvas/SafeArea)" = "$safe" ] || fail "safe area top $(top MainCanvas/SafeArea), expected $safe"
[ "$(top MainCanvas/SafeArea/ResourceHeader)" = "$safe" ] || fail "header top $(top MainCanvas/SafeArea/ResourceHeader)"
[ "$(top MainCanvas/SafeArea/ResourceHeader/Backdrop)" = 1920 ] ||
  fail "header backdrop top $(top MainCanvas/SafeArea/ResourceHeader/Backdrop)"
[ -s safe-area.png ] || fail "no screenshot"
