/*
 * Describes one reward that a daily chain may give: what it is, how much of it and how probable it
 * is. A chain's row keeps these entries by value in a vector, so an entry has to be cheap to move
 * and must own its text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskDataRewardEntry.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

// A reward entry of a "DailyTaskData" row.
class DailyTaskDataRewardEntry final : public IDailyTaskDataRewardEntry {
public:
    using ResourceTypeEnum = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

    // Relies on the member initialisers below; without them the amount, type and probability of a
    // fresh entry would be indeterminate.
    DailyTaskDataRewardEntry() = default;
    DailyTaskDataRewardEntry(std::string rewardId, int32_t amount, ResourceTypeEnum resourceType,
                             float probability)
        : rewardId_(std::move(rewardId)),
          amount_(amount),
          resourceType_(resourceType),
          probability_(probability) {}

    [[nodiscard]] const std::string& RewardId() const override { return rewardId_; }
    [[nodiscard]] int32_t Amount() const override { return amount_; }
    [[nodiscard]] ResourceTypeEnum ResourceType() const override { return resourceType_; }
    [[nodiscard]] float Probability() const override { return probability_; }

    static const Platform::Json::ClassContract<DailyTaskDataRewardEntry>& JsonContract();

private:
    std::string rewardId_;
    int32_t amount_ = 0;
    // None until the entry is filled, so an unfilled entry does not pass for a real resource.
    ResourceTypeEnum resourceType_ = ResourceTypeEnum::None;
    float probability_ = 0.0F;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
