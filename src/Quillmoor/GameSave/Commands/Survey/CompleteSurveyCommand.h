#pragma once

#include <memory>

#include "Quillmoor/GameSave/Commands/Survey/SurveySaveCommandBase.h"
#include "Quillmoor/Gameplay/Survey/SurveyRewardModel.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey {

// Records a completed survey and keeps its reward, the given object itself, as pending; completing twice
// leaves two pending rewards.
class CompleteSurveyCommand final : public SurveySaveCommandBase {
public:
    // Throws std::invalid_argument for a null reward.
    explicit CompleteSurveyCommand(
        std::shared_ptr<::Tarnwick::Quillmoor::Gameplay::Survey::SurveyRewardModel> reward);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::SurveySave& save) override;

private:
    std::shared_ptr<::Tarnwick::Quillmoor::Gameplay::Survey::SurveyRewardModel> reward_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey
