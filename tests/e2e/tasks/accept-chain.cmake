# Accepting a chain from a script: the acceptance survives a restart and the tasks load again.
quill_e2e_game(tasks_accept_chain SCRIPT tasks/accept-chain.txt CHECK tasks/accept-chain.check.sh SEED tutorial=done)
# An empty chain name ends the run as a script error.
quill_e2e_game(tasks_accept_chain_empty_name SCRIPT tasks/accept-chain-empty.txt
  CHECK tasks/accept-chain-empty.check.sh EXIT 2 ALLOW_ERRORS SEED tutorial=done)
