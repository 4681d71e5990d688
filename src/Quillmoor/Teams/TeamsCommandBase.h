#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/TeamsSave.h"

namespace Tarnwick::Quillmoor::Teams {

// Commands on the teams sub-save; it is created empty when absent.
class TeamsCommandBase
    : public GameSave::General::Commands::SubSaveCommandBase<TeamsSave, &GameSave::PlayerSave::TeamsSave,
                                                             &GameSave::PlayerSave::SetTeamsSave> {};

}  // namespace Tarnwick::Quillmoor::Teams
