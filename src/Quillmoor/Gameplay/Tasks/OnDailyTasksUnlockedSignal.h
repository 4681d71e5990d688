#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The player reached the level that opens the daily tasks.
struct OnDailyTasksUnlockedSignal {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
