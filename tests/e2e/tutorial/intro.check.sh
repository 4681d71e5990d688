# The first page shows Marla's name over the video's first frame; after three taps the intro is gone, the
# tutorial's first step shows, and the intro counted as the first session: a second start has no intro.
[ -s intro.png ] || fail "no screenshot of the intro"
has intro.json '"path":"IntroCutsceneUIRoot(Clone)/SpeechBubble/Speech"'
has page2.json '"text":"Tilda"'
compact after.json | grep -q 'IntroCutsceneUIRoot(Clone)' && fail "the intro is still there"
has after.json '"text":"Dragatoolboxontotheotheronetomergethem!"'
grep -q "Intro video was not prepared in time" "$err" && fail "the video was not prepared"
printf '%s\n' "wait 720" "dump-tree again.json" "quit" > again.txt
run_again again.txt
compact again.json | grep -q 'IntroCutsceneUIRoot(Clone)' && fail "the intro opened again"
has again.json '"path":"MainScene"'
true
