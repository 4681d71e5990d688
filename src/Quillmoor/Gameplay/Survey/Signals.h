#pragma once

#include <memory>

#include "Quillmoor/Gameplay/Survey/SurveyRewardModel.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey::Signals {

// A completed survey earned this reward; it waits in the save's pending rewards.
struct SurveyCompleted {
    std::shared_ptr<const SurveyRewardModel> Reward;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::Signals
