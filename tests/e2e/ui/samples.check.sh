# Tab B is selected with its header locked and only its page shown, after one selection change and the two
# page changes in order.
has s1.json '"open":true,"selectedTab":"TabB"'
has s1.json '{"name":"TabA","pageShown":false,"headerInteractable":true,"material":"inactive"}'
has s1.json '{"name":"TabB","pageShown":true,"headerInteractable":false,"material":"active"}'
has s1.json '"tabEvents":\[\["TabA","TabB"\]\],"contentEvents":\[\["TabA",false\],\["TabB",true\]\]'
# The second clip plays with both followers shown.
has s2.json '"player":{"playing":true,"currentAnimationIndex":1,"track0":"jump","alpha":1.0}'
has s2.json '"followers":\[{"name":"Hat","active":true},{"name":"Spark","active":true}\]'
# After the bow the character rests: still pose, transparent, followers hidden.
has s3.json '"player":{"playing":false,"currentAnimationIndex":-1,"track0":"idle","alpha":0.0}'
has s3.json '"followers":\[{"name":"Hat","active":false},{"name":"Spark","active":false}\]'
has s4.json '^{"open":false}$'
for picture in tabs.png skeleton.png spark.png; do [ -s "$picture" ] || fail "no $picture"; done
