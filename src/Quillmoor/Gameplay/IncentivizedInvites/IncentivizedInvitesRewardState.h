#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

// How a tier reads on the invite screens.
enum class IncentivizedInvitesRewardState : int32_t { Inactive = 0, Active = 1, Pending = 2, Claimed = 3 };

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
