#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SurveySave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey {

// Commands on the Survey sub-save; the sub-save is created with its defaults when absent.
class SurveySaveCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::SurveySave,
                                                   &PlayerSave::SurveySave, &PlayerSave::SetSurveySave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey
