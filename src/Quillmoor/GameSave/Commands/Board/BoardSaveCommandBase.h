#pragma once

#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {

// Commands on the Board sub-save; the sub-save is created with its defaults when absent.
class BoardSaveCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::BoardSave,
                                                   &PlayerSave::BoardSave, &PlayerSave::SetBoardSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
