#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

// One candidate reward of a daily chain.
class IDailyTaskDataRewardEntry {
public:
    virtual ~IDailyTaskDataRewardEntry() = default;

    // An item id, or a resource code for generic resources.
    [[nodiscard]] virtual const std::string& RewardId() const = 0;
    [[nodiscard]] virtual int32_t Amount() const = 0;
    [[nodiscard]] virtual PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum ResourceType()
        const = 0;
    // The chance, from 0 to 1, that a draw holds the entry.
    [[nodiscard]] virtual float Probability() const = 0;

protected:
    IDailyTaskDataRewardEntry() = default;
    IDailyTaskDataRewardEntry(const IDailyTaskDataRewardEntry&) = default;
    IDailyTaskDataRewardEntry& operator=(const IDailyTaskDataRewardEntry&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
