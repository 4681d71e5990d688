#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/Survey/SurveyRewardModel.h"
#include "Quillmoor/Gameplay/Survey/SurveyState.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
class IReadOnlySurveySave;
}  // namespace Tarnwick::Quillmoor::GameSave

namespace Tarnwick::Quillmoor::Gameplay::Survey {

class SurveySettings;

// What the survey popups ask of the survey record. A save without the record reads as not started, no
// rewards and nothing shown.
class SurveyAggregate {
public:
    using Inject = Platform::Di::Inject<SurveySettings, GameSave::IGameSaveController>;

    SurveyAggregate(std::shared_ptr<SurveySettings> settings,
                    std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    [[nodiscard]] bool HasStartedSurvey() const;
    [[nodiscard]] bool HasExceededAdvertisementDisplayCount() const;
    [[nodiscard]] bool HasPendingRewards() const;
    // The very reward objects of the save, in their order.
    [[nodiscard]] std::vector<std::shared_ptr<const SurveyRewardModel>> GetPendingRewards() const;

    // The record of the live save; null while it has none.
    [[nodiscard]] static std::shared_ptr<const GameSave::IReadOnlySurveySave> ReadSave(
        GameSave::IGameSaveController& gameSaveController);
    [[nodiscard]] static SurveyState StateOf(GameSave::IGameSaveController& gameSaveController);

private:
    std::shared_ptr<SurveySettings> settings_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
