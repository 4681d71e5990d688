#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Commands on the General sub-save; the sub-save is created with its defaults when absent.
class GeneralSaveCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::GeneralSave,
                                                   &PlayerSave::GeneralSave, &PlayerSave::SetGeneralSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
