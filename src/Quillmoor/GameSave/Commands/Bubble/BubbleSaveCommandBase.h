#pragma once

#include "Quillmoor/GameSave/BubbleSave.h"
#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble {

// Commands on the bubble counters; the sub-save is created with its defaults when absent.
class BubbleSaveCommandBase
    : public SubSaveCommandBase<GameSave::BubbleSave, &PlayerSave::BubbleSave, &PlayerSave::SetBubbleSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble
