/*
 * Turns a configured tier into the reward object that the controller hands to the save.
 */
#pragma once

#include <memory>

#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModel.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardSettings.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

// The saved reward of a tier.
class IncentivizedInvitesRewardModelFactory {
public:
    // Copies the numbers, so the reward does not refer back to the tier. Each call makes a new
    // object, which keeps rewards with equal numbers apart when they are looked up by identity.
    [[nodiscard]] std::shared_ptr<IncentivizedInvitesRewardModel> Create(
        const IncentivizedInvitesRewardSettings& tier) const {
        return std::make_shared<IncentivizedInvitesRewardModel>(tier.UsersRequiredForReward,
                                                                tier.MaxEnergyIncrement);
    }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
