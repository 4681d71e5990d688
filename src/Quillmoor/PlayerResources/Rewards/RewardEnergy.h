/*
 * A mail attachment granting energy; it adds no data to Reward, so its class alone tells the kind.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/PlayerResources/Rewards/Reward.h"

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

class RewardEnergy final : public Reward {
public:
    RewardEnergy() = default;
    explicit RewardEnergy(int32_t amount) : Reward(amount) {}
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
