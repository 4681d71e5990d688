#pragma once

#include <memory>

#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModel.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::Signals {

// New referral users became pending.
struct IncentivizedInvitesReferralUsersUpdatedSignal {};
// The pending referral users were counted.
struct ClaimedPendingReferralUsers {};
// One or more rewards became pending.
struct NewIncentivizedInvitesRewardsUnlocked {};
// A reward was claimed.
struct ClaimedReward {
    std::shared_ptr<const IncentivizedInvitesRewardModel> Reward;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::Signals
