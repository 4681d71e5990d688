#pragma once

#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::Social {

// A promo code was claimed and these rewards granted.
struct PromoCodeClaimedSignal {
    PlayerResources::Rewards::PlayerRewardDefinition::Rewards Rewards;
};

}  // namespace Tarnwick::Quillmoor::Social
