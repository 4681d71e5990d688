#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The player pressed the complete button of the daily task panel.
struct DailyTaskCompleteButtonPressSignal {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
