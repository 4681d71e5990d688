# Out of energy in the running game: a tap on the toolbox with no energy left opens the out-of-energy
# popup (its gem price readable, the advert offered beside it); its buy button pays 20 of the 30 gems for 100 energy,
# the popup closes, and a new start keeps both balances.
quill_e2e_game(resources_out_of_energy SCRIPT resources/out-of-energy.txt CHECK resources/out-of-energy.check.sh
  SEED energy=0 gems=30 30=ToolBox1)
