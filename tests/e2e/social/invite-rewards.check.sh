# Sourced by run-game.sh in the data folder. The popup showed two tiers, the bar at 3/3 and the claim
# button; the claim raised energy and its maximum by 10 each; the save counted the three friends and holds
# the first tier claimed with nothing pending; one invite went out by email; the channel window showed all
# four channels with their icons; a new start keeps the claim.
for file in rewards.png invite.png invite-ad.png; do
  [ -s "$file" ] || fail "no $file"
done
has rewards.json '"path":"MainCanvas/Popups/InvitesRewardPopup/Panel/Progression/ProgressSlider/ProgressBarText","name":"ProgressBarText","active":true,"rect":{[^}]*},"text":"3/3"'
has rewards.json '"path":"MainCanvas/Popups/InvitesRewardPopup/Panel/Progression/RewardClaimButton","name":"RewardClaimButton","active":true'
for row in Reward_0 Reward_1; do
  has rewards.json "\"path\":\"MainCanvas/Popups/InvitesRewardPopup/Panel/Rewards/$row\""
done
grep -q '"path":"MainCanvas/Popups/InvitesRewardPopup/Panel/Rewards/Reward_2"' rewards.json && fail "more than two tier rows"
for channel in messages email facebook link; do
  has invite.json "\"path\":\"MainCanvas/Popups/InviteFriendsPopup/Panel/Content/Channel_$channel/Icon\",\"name\":\"Icon\",\"active\":true"
done
python3 - <<'PY' || fail "energy and its maximum did not both grow by 10: $(cat before.json) -> $(cat b.json)"
import json, sys
before, after = json.load(open('before.json')), json.load(open('b.json'))
sys.exit(0 if after['EN'] == before['EN'] + 10 and after['MaxEnergy'] == before['MaxEnergy'] + 10 else 1)
PY
python3 - <<'PY' || fail "the invite save is not three counted friends and the first tier claimed: $(python3 -c "import json;print(json.load(open('s.json')).get('inviteFriendsSave'))")"
import json, sys
invites = json.load(open('s.json'))['inviteFriendsSave']
ok = sorted(invites['ClaimedReferralUsers']) == ['friend-1', 'friend-2', 'friend-3']
ok = ok and invites['ClaimedRewards'] == [{'UsersRequiredForReward': 3, 'MaxEnergyIncrement': 10}]
ok = ok and not invites.get('PendingRewards') and not invites.get('PendingReferralUsers')
sys.exit(0 if ok else 1)
PY
python3 - <<'PY' || fail "not one invite sent by email: $(cat i.json)"
import json, sys
sent = json.load(open('i.json'))['sent']
sys.exit(0 if [s['channel'] for s in sent] == ['email'] else 1)
PY
restart_and_dump_save again.json
python3 - <<'PY' || fail "a new start lost the claim: $(python3 -c "import json;s=json.load(open('again.json'));print(s.get('inviteFriendsSave'), s['generalSave'])")"
import json, sys
s, b = json.load(open('again.json')), json.load(open('b.json'))
ok = s['inviteFriendsSave']['ClaimedRewards'] == [{'UsersRequiredForReward': 3, 'MaxEnergyIncrement': 10}]
ok = ok and s['generalSave']['MaxEnergy'] == b['MaxEnergy']
sys.exit(0 if ok else 1)
PY
true
