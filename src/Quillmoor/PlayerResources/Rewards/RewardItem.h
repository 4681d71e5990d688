/*
 * A mail attachment granting copies of one item: ItemId says which, and the inherited Amount says
 * how many.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Quillmoor/PlayerResources/Rewards/Reward.h"

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

class RewardItem final : public Reward {
public:
    RewardItem() = default;
    RewardItem(std::string itemId, int32_t amount) : Reward(amount), ItemId(std::move(itemId)) {}

    std::string ItemId;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
