/*
 * A mail attachment granting gems; the amount sits in Reward and the class itself marks the kind.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/PlayerResources/Rewards/Reward.h"

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

class RewardGems final : public Reward {
public:
    RewardGems() = default;
    explicit RewardGems(int32_t amount) : Reward(amount) {}
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
