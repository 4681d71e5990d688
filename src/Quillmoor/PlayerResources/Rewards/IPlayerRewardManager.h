#pragma once

#include <string>

#include "Platform/Async/Task.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// Pays one reward to the player, with the reason reported for the change.
class IPlayerRewardManager {
public:
    using Reward = Rewards::PlayerRewardDefinition::RewardWithId;

    virtual ~IPlayerRewardManager() = default;

    // Starts the payment without waiting for it.
    virtual void ApplyReward(const Reward& reward, std::string reason) = 0;
    // Completes once the reward is paid.
    [[nodiscard]] virtual Platform::Async::Task<> ApplyRewardAsync(Reward reward, std::string reason) = 0;

protected:
    IPlayerRewardManager() = default;
    IPlayerRewardManager(const IPlayerRewardManager&) = default;
    IPlayerRewardManager& operator=(const IPlayerRewardManager&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
