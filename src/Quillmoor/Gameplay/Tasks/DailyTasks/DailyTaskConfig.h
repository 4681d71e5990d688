#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

// The daily tasks' settings, an engine resource.
class DailyTaskConfig {
public:
    // What serves when the resource is missing or cannot be read.
    static constexpr int32_t DefaultUnlockLevel = 8;

    // The player level from which daily chains are given.
    int32_t UnlockLevel = DefaultUnlockLevel;

    static const Platform::Json::ClassContract<DailyTaskConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
