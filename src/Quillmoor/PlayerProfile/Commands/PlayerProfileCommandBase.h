#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// Commands on the player's profile; the sub-save is created empty when absent.
class PlayerProfileCommandBase
    : public GameSave::General::Commands::SubSaveCommandBase<GameSave::PlayerProfileSave,
                                                             &GameSave::PlayerSave::PlayerProfileSave,
                                                             &GameSave::PlayerSave::SetPlayerProfileSave> {};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
