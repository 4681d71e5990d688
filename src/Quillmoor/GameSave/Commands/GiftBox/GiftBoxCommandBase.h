#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

// Commands on the GiftBox sub-save; the sub-save is created with its defaults when absent.
class GiftBoxCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::GiftBoxSave,
                                                   &PlayerSave::GiftBoxSave, &PlayerSave::SetGiftBoxSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
