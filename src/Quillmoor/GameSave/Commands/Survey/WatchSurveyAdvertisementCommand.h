#pragma once

#include "Quillmoor/GameSave/Commands/Survey/SurveySaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey {

// Counts one showing of the survey's advertisement.
class WatchSurveyAdvertisementCommand final : public SurveySaveCommandBase {
public:
protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::SurveySave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey
