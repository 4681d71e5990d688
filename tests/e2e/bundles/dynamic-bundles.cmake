# The listed dynamic bundles start when the shop opens, show in its two slots and are bought through the
# store; a new start keeps them.
quill_e2e_game(dynamic_bundles_start SCRIPT bundles/dynamic-start.txt CHECK bundles/dynamic-start.check.sh SEED level=9 dynamic=new)
