#pragma once

#include <vector>

#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

// Task rewards are built by PlayerRewardDefinition; this older entry point only ever gave an empty list.
class PlayerRewardFactory {
public:
    PlayerRewardFactory() = delete;

    template <class TTask>
    [[nodiscard]] static PlayerRewardDefinition::Rewards CreateRewardsFromTask(const TTask& /*task*/) {
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
