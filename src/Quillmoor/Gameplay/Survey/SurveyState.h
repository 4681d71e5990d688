#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Gameplay::Survey {

// Where the player is with the survey; stored as its number.
enum class SurveyState : int32_t { NotStarted = 0, InProgress = 1, Completed = 2, Disqualified = 3 };

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
