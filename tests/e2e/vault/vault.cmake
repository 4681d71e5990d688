# The vault's settings on a first run and again after a restart: read from the shipped configuration, with
# no vault saved.
quill_e2e_game(vault_config SCRIPT vault/config.txt CHECK vault/config.check.sh)
# The first vault at level 5: its popup, three merges collecting 10 gems into the side badge, the board's
# badge reopening the popup, and the vault kept over a restart.
quill_e2e_game(vault_first SCRIPT vault/vault.txt CHECK vault/vault.check.sh
  SEED level=5 vault=new 21=Tool1 22=Tool1 30=Tool1 31=Tool1 12=Tool1 13=Tool1)
# A vault past its minimum bought at the local store: the popup opens by itself after the merges, the
# collect screen shows the gems paid, and the balance keeps them over a restart.
quill_e2e_game(vault_buy SCRIPT vault/vault-buy.txt CHECK vault/vault-buy.check.sh
  SEED level=5 gems=30 vault=48 21=Tool1 22=Tool1 30=Tool1 31=Tool1 12=Tool1 13=Tool1)
