# A level 8 player meets the first tiered bundle: it starts by itself with its gift badge beside the board;
# a day later it has expired, and the next one waits out the reappear interval over a restart.
quill_e2e_game(bundle_start SCRIPT bundles/bundle-start.txt CHECK bundles/bundle-start.check.sh SEED level=8)
