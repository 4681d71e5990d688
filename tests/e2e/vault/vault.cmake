# The vault's settings on a first run and again after a restart: read from the shipped configuration, with
# no vault saved.
quill_e2e_game(vault_config SCRIPT vault/config.txt CHECK vault/config.check.sh)
