#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/TutorialSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial {

// Commands on the Tutorial sub-save; the sub-save is created with its defaults when absent.
class TutorialSaveCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::TutorialSave,
                                                   &PlayerSave::TutorialSave, &PlayerSave::SetTutorialSave> {
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial
