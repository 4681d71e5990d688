# The chain record came back with the save, and the manager of the new context loaded the tasks.
tr -d ' \n' < save.json | grep -q '"TaskChains":\[{"TaskChainID":"TildaRenovates","IsAccepted":true}\]' ||
  fail "chains: $(tr -d ' \n' < save.json | grep -o '"taskSave":{[^}]*}[^]]*\]')"
tr -d ' \n' < tasks.json | grep -q '"loaded":true' || fail "tasks: $(cat tasks.json)"
