#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerResourcesSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerResources {

// Commands on the PlayerResources sub-save; the sub-save is created with its defaults when absent.
class PlayerResourcesCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::PlayerResourcesSave,
                                                   &PlayerSave::PlayerResourcesSave,
                                                   &PlayerSave::SetPlayerResourcesSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerResources
