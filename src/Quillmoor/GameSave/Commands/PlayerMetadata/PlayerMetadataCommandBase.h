#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

// Commands on the PlayerMetadata sub-save; the sub-save is created with its defaults when absent.
class PlayerMetadataCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::PlayerMetadataSave,
                                                   &PlayerSave::PlayerMetadataSave,
                                                   &PlayerSave::SetPlayerMetadataSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
