# The game's templates were found and none shows a fault.
has templates.json '"templates":[1-9][0-9]'
has templates.json '"problems":\[\]'
