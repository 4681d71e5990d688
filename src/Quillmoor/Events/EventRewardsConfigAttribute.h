/*
 * Holds the rewards an event row grants at its start, exposed read-only through the interface.
 */
#pragma once

#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Events/IEventRewardsConfigAttribute.h"

namespace Tarnwick::Quillmoor::Events {

// "Rewards" of an "EventsConfig" row: {"StartRewards"}.
class EventRewardsConfigAttribute final : public IEventRewardsConfigAttribute {
public:
    // EventRunner applies these in list order when an event starts, and not when it is continued;
    // an empty list grants nothing.
    std::vector<PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId> startRewards;

    [[nodiscard]] const std::vector<PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId>&
    StartRewards() const override {
        return startRewards;
    }

    static const Platform::Json::ClassContract<EventRewardsConfigAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Events
