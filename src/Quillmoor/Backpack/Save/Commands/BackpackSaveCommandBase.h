#pragma once

#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::Backpack {

// Commands on the backpack; the sub-save is created with no slots and no items when absent.
class BackpackSaveCommandBase
    : public GameSave::General::Commands::SubSaveCommandBase<
          BackpackSave, &GameSave::PlayerSave::BackpackSave, &GameSave::PlayerSave::SetBackpackSave> {};

}  // namespace Tarnwick::Quillmoor::Backpack
