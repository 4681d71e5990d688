#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/VIPSave.h"

namespace Tarnwick::Quillmoor::VIP {

// Commands on the VIP sub-save; a missing one is first created empty.
class VIPSaveCommandBase
    : public GameSave::General::Commands::SubSaveCommandBase<VIPSave, &GameSave::PlayerSave::VIPSave,
                                                             &GameSave::PlayerSave::SetVIPSave> {};

}  // namespace Tarnwick::Quillmoor::VIP
