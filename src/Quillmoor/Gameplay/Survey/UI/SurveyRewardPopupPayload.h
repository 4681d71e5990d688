#pragma once

#include <memory>

#include "Quillmoor/Gameplay/Survey/SurveyRewardModel.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey::UI {

// What the reward popup pays: one pending survey reward (none when shown without one).
struct SurveyRewardPopupPayload {
    std::shared_ptr<const SurveyRewardModel> Reward;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::UI
