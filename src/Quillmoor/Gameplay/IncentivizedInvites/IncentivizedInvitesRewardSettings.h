#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

// One invite reward tier: the new counted users it needs beyond those earlier tiers consumed, and the energy
// it adds to the maximum and to the current energy.
class IncentivizedInvitesRewardSettings {
public:
    int32_t UsersRequiredForReward = 0;
    int32_t MaxEnergyIncrement = 0;

    static const Platform::Json::ClassContract<IncentivizedInvitesRewardSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
