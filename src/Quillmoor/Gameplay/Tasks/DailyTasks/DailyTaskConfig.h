#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

// The daily tasks' settings of the game configuration. Not bound until the daily tasks land.
class DailyTaskConfig {
public:
    // The player level at which daily tasks open.
    int32_t UnlockLevel = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
