#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Quillmoor/Gameplay/Survey/SurveyRewardModel.h"
#include "Quillmoor/Gameplay/Survey/SurveyState.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {

// The survey record's older standalone form, kept for what still names it; the survey itself reads and
// writes the save's record.
class SurveyModel {
public:
    SurveyState State = SurveyState::NotStarted;
    std::vector<std::shared_ptr<SurveyRewardModel>> PendingRewards;
    std::vector<std::shared_ptr<SurveyRewardModel>> ClaimedRewards;
    int32_t AdvertisementDisplayCount = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
