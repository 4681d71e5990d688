/*
 * Read-only view of the rewards section of an event's row.
 */
#pragma once

#include <vector>

#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::Events {

// The rewards an event pays when it starts.
class IEventRewardsConfigAttribute {
public:
    virtual ~IEventRewardsConfigAttribute() = default;

    // An empty list pays nothing. RewardWithId is nested in PlayerRewardDefinition, so a forward
    // declaration would not do and the full header is included.
    [[nodiscard]] virtual const std::vector<PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId>&
    StartRewards() const = 0;

protected:
    IEventRewardsConfigAttribute() = default;
    IEventRewardsConfigAttribute(const IEventRewardsConfigAttribute&) = default;
    IEventRewardsConfigAttribute& operator=(const IEventRewardsConfigAttribute&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
