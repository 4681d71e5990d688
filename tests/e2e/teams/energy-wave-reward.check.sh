# The reward, the person row and flying icons were on screen mid-flight; after the back button the screen is
# gone.
has reward-flight-tree.json '"path":"TeamsEnergyWaveRewardUIRoot(Clone)/Content/Reward/RewardAmountText"'
has reward-flight-tree.json '"text":"40"'
has reward-flight-tree.json '"path":"TeamsEnergyWaveRewardUIRoot(Clone)/Content/CheerWavePersons/Person4"'
has reward-flight-tree.json 'TotalEnergyIcon/FlyingEnergyIconTemplate(Clone)'
! grep -q 'TeamsEnergyWaveRewardUIRoot' reward-closed-tree.json || fail "the reward screen is still open"
[ -s reward-flight.png ] || fail "no reward-flight.png"
