# The conversation ran to its end and left no popup up; the task was accepted after it, and a second start
# keeps the acceptance without showing the conversation again.
[ -s conversation.png ] || fail "no screenshot"
[ -s choices.png ] || fail "no screenshot of the choices"
grep -q "is not played yet" "$err" && fail "the conversation was not played"
compact tree.json | grep -q '"path":"MainCanvas/Popups/ConversationPopup","active":true' && fail "the conversation is still up"
has save.json '"TaskID":"BramBakes1"'
restart_and_dump_save again.json \
  "wait 60" \
  "dump-tree again-tree.json"
has again.json '"TaskID":"BramBakes1"'
compact again-tree.json | grep -q '"path":"MainCanvas/Popups/ConversationPopup","active":true' && fail "a conversation is up again"
true
