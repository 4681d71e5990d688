#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/ReadOnlyRecordList.h"
#include "Quillmoor/Gameplay/Survey/SurveyState.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {
class SurveyRewardModel;
}

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the player survey: its state, the rewards earned and claimed, and how often its
// advertisement was shown.
class IReadOnlySurveySave {
public:
    virtual ~IReadOnlySurveySave() = default;

    [[nodiscard]] virtual Gameplay::Survey::SurveyState State() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<Gameplay::Survey::SurveyRewardModel> PendingRewards() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<Gameplay::Survey::SurveyRewardModel> ClaimedRewards() const = 0;
    [[nodiscard]] virtual int32_t AdvertisementDisplayCount() const = 0;

protected:
    IReadOnlySurveySave() = default;
    IReadOnlySurveySave(const IReadOnlySurveySave&) = default;
    IReadOnlySurveySave& operator=(const IReadOnlySurveySave&) = default;
    IReadOnlySurveySave(IReadOnlySurveySave&&) = default;
    IReadOnlySurveySave& operator=(IReadOnlySurveySave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
