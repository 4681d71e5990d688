# Sourced by run-game.sh in the data folder: each Escape closed exactly one screen.
open_in() { grep -q "\"path\": *\"$2" "$1"; }
! open_in ad-closed.json LocalAdScreen || fail "Escape left the ad open"
! open_in shop-closed.json 'ShopUIRoot.prefab(Clone)' || fail "the second Escape left the shop open"
! open_in desk-closed.json SupportDeskScreen || fail "Escape left the support desk open"
! open_in settings-closed.json 'SettingsUIRoot(Clone)' || fail "the second Escape left the settings open"
