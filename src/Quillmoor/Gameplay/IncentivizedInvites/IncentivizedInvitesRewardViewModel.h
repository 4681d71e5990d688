/*
 * Carries a tier's state and numbers to the invite screens as a plain value that can be compared.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardState.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

// One tier as the invite screens show it.
struct IncentivizedInvitesRewardViewModel {
    IncentivizedInvitesRewardState RewardState = IncentivizedInvitesRewardState::Inactive;
    int32_t UsersRequiredForReward = 0;
    int32_t MaxEnergyIncrement = 0;

    // Compares the state and both numbers. A field added later joins the comparison by itself,
    // provided its type can be compared.
    friend bool operator==(const IncentivizedInvitesRewardViewModel&,
                           const IncentivizedInvitesRewardViewModel&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
