# Each way out closes the screen; opened again it starts over on its first tab, with no events yet.
has closed-by-button.json '^{"open":false}$'
has reopened.json '"open":true,"selectedTab":"TabA"'
has reopened.json '"tabEvents":\[\],"contentEvents":\[\]'
has closed-by-background.json '^{"open":false}$'
