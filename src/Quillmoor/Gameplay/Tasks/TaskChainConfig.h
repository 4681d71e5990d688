#pragma once

#include <string_view>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainSetting.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The chains' presentation settings, a build resource.
class TaskChainConfig {
public:
    static constexpr char TaskChainConfigPath[] = "TaskChainConfig";

    std::vector<TaskChainSetting> TaskChainSettings;

    // The build resource at `resourcePath` (JSON: "TaskChainSettings", rows of "TaskType",
    // "HouseBuildChain", "HouseWarmingChain" and "CharacterName"). A missing or unreadable resource gives
    // an empty config and one error naming the path; nothing else stops.
    [[nodiscard]] static TaskChainConfig Load(std::string_view resourcePath = TaskChainConfigPath);

    static const Platform::Json::ClassContract<TaskChainConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
