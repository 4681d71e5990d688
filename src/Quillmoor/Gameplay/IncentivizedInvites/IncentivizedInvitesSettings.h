#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardSettings.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

// The first row of "IncentivizedInvitesData": from which level the invites advertise themselves, how often,
// and the reward tiers in order.
class IncentivizedInvitesSettings {
public:
    static constexpr const char* TableKey = "IncentivizedInvitesData";

    int32_t UnlockLevel = 0;
    int32_t PopupCooldownSeconds = 0;
    std::vector<IncentivizedInvitesRewardSettings> Rewards;

    static const Platform::Json::ClassContract<IncentivizedInvitesSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
