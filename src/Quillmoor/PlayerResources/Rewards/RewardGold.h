/*
 * A mail attachment granting gold; it is told apart by its class, with the amount kept in Reward.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/PlayerResources/Rewards/Reward.h"

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

class RewardGold final : public Reward {
public:
    RewardGold() = default;
    explicit RewardGold(int32_t amount) : Reward(amount) {}
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
