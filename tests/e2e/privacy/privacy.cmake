# A fresh install's privacy notice before the intro, kept accepted by the next start; the tracking
# explanation opened by automation and continued.
quill_e2e_game(privacy_first_start SCRIPT privacy/first-start.txt CHECK privacy/first-start.check.sh FIRST_START)
