#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::GameSave {

// Which of two saves, A and B, is ahead.
enum class SaveComparisonResult : int32_t { ConsideredEqual = 0, AIsBetter = 1, BIsBetter = -1 };

}  // namespace Tarnwick::Quillmoor::GameSave
