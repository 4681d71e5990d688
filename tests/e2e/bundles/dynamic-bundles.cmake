# The listed dynamic bundles start when the shop opens, show in its two slots and are bought through the
# store; a new start keeps them.
quill_e2e_game(dynamic_bundles_start SCRIPT bundles/dynamic-start.txt CHECK bundles/dynamic-start.check.sh SEED level=9 dynamic=new)
# The dynamic bundles' popup: held back while a tiered bundle starts, opened by itself after a restart,
# bought from and collected, opened again from its badge; the shop page shows what is left.
quill_e2e_game(dynamic_bundles_popup SCRIPT bundles/dynamic-bundles.txt CHECK bundles/dynamic-bundles.check.sh SEED level=9 dynamic=new)
