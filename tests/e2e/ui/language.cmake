# The language choice in the running game: confirming German switches, is remembered and comes back after a
# restart and a new start; the back button leaves the language as it was.
quill_e2e_game(ui_language_choice SCRIPT ui/language-choice.txt CHECK ui/language-choice.check.sh SEED tutorial=done)
quill_e2e_game(ui_language_kept_across_starts SCRIPT ui/language-kept.txt CHECK ui/language-kept.check.sh SEED tutorial=done)
quill_e2e_game(ui_language_escape_keeps_english SCRIPT ui/language-escape.txt CHECK ui/language-escape.check.sh SEED tutorial=done)
