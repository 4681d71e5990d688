# Every configured section in table order with what a new player would be offered, and the store's products.
flat=$(tr -d ' \n' < shop.json)
has() { case "$flat" in *"$1"*) ;; *) fail "dump-shop lacks $1: $flat" ;; esac; }
order=$(grep -o '"Identifier": "[^"]*"' shop.json | tr '\n' ' ')
[ "$order" = '"Identifier": "Flash Sales" "Identifier": "Tools" "Identifier": "Energy" "Identifier": "Coins" "Identifier": "Gems" "Identifier": "Dynamic Bundles" "Identifier": "Vault" "Identifier": "VIP Pass" "Identifier": "Bundles" ' ] ||
  fail "sections: $order"
has '"Identifier":"Tools","catalog":"ToolsEarly"'
has '{"shopDataName":"Tool2","itemDataName":"Tool2","CurrencyCode":"SC","cost":40.0,"localizedCost":"40","itemCount":3,"itemsRemaining":3,"IsInfinite":false}'
has '{"shopDataName":"Cleaning2","itemDataName":"Cleaning2","CurrencyCode":"HC","cost":8.0,'
has '{"shopDataName":"Plant1","itemDataName":"Plant1","CurrencyCode":"SC",'
has '{"shopDataName":"Energy100","itemDataName":"","CurrencyCode":"HC","cost":20.0,"localizedCost":"20","itemCount":100,'
has '{"shopDataName":"Gems50","itemDataName":"","CurrencyCode":"RC","cost":0.0,"localizedCost":"Buy",'
has '"live":[{"Id":"DynamicBundles","RefreshTime":null,"ExpirationTime":null,"units":[{"shopDataName":"db_gold",'
has '{"Id":"Vault","RefreshTime":null,"ExpirationTime":null,"units":[{"shopDataName":"vault_offer",'
has '{"Id":"VIPPass","RefreshTime":null,"ExpirationTime":null,"units":[{"shopDataName":"vip_pass",'
has '{"Id":"Gems","RefreshTime":null,"ExpirationTime":null,'
has '"products":[{"id":"gems_50","localizedPriceString":"$0.99","isoCurrencyCode":"USD","localizedPrice":0.99}'
