#pragma once

#include "Quillmoor/GameSave/Commands/Survey/SurveySaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey {

// Records that the player started the survey.
class StartSurveyCommand final : public SurveySaveCommandBase {
public:
protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::SurveySave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey
