# Zoomed out on opening ("+" zooms in), the first chain's pin with its level, the others hidden, Marla's
# house still a building site, and the town's generated default name; one tap zooms in ("-").
has map.json '"open":true,"view":"map","completingTask":false,"mapZoomLevel":1'
has map.json '"zoomButton":"+"'
has map.json '"pins":\[{"name":"TildaRenovates","active":true,"text":"1","mode":"Number"},{"name":"BramBakes","active":false'
has map.json '"houses":\[{"chain":"MarlaHouse","houseShown":false,"iconShown":false,"pins":\[\]}\]'
has map.json '"townName":"Town_[0-9a-f]\{15\}"'
has zoomed.json '"mapZoomLevel":0'
has zoomed.json '"zoomButton":"-"'
has after-badge.json '"open":true'
[ -s town.png ] || fail "no screenshot"
