# The survey ships uninstalled: a player at its unlock level meets no survey popup and gets no survey
# record; both popups shown by hand say the survey is not installed, look readable and only close.
quill_e2e_game(survey_dormant SCRIPT survey/dormant.txt CHECK survey/dormant.check.sh SEED tutorial=done level=15)
