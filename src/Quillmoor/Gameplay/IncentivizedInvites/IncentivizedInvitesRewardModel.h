#pragma once

#include <cstdint>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

// An invite reward tier that the player unlocked: the users it consumed and the energy it adds. The save
// finds it by the very object, not by its values.
class IncentivizedInvitesRewardModel {
public:
    IncentivizedInvitesRewardModel() = default;
    IncentivizedInvitesRewardModel(int32_t usersRequiredForReward, int32_t maxEnergyIncrement)
        : UsersRequiredForReward(usersRequiredForReward), MaxEnergyIncrement(maxEnergyIncrement) {}

    int32_t UsersRequiredForReward = 0;
    int32_t MaxEnergyIncrement = 0;

    static const Platform::Json::ClassContract<IncentivizedInvitesRewardModel>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
