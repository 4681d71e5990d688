#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Gameplay/Tasks/TaskLocalizationAttribute.h"
#include "Quillmoor/PlayerResources/Rewards/ResourceReward.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// A task definition: what it wants and what it pays. Its other fields come with the tasks.
class TaskData {
public:
    // The task chain's id.
    std::string Type;
    std::vector<std::string> WantedItems;
    std::string Identifier;
    // Item ids given on completion, one each.
    std::vector<std::string> Rewards;
    int32_t RewardCoins = 0;
    int32_t RewardExperience = 0;
    Tarnwick::Common::Option<std::vector<PlayerResources::Rewards::ResourceReward>> ResourceRewards;
    // Coins the player pays to complete the task at once.
    int32_t CompleteCost = 0;
    Tarnwick::Common::Option<TaskLocalizationAttribute> LocalizationAttribute;

    [[nodiscard]] const std::string& GetId() const { return Identifier; }
    // The attribute only while it is enabled.
    [[nodiscard]] Tarnwick::Common::Option<TaskLocalizationAttribute> GetTaskLocalizationAttribute() const {
        return LocalizationAttribute.Filter(
            [](const TaskLocalizationAttribute& attribute) { return attribute.IsEnabled; });
    }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
