# Every template the running game registered, built once and checked: wired references stay inside it,
# every control that takes taps can be reached, everything lies on the canvas.
quill_e2e_game(ui_templates SCRIPT ui/templates.txt CHECK ui/templates.check.sh SEED tutorial=done)
