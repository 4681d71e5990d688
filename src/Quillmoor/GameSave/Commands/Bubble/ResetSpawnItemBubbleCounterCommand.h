#pragma once

#include "Quillmoor/GameSave/Commands/Bubble/BubbleSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble {

// A generator bubble appeared: the spawns count from zero again.
class ResetSpawnItemBubbleCounterCommand final : public BubbleSaveCommandBase {
protected:
    void Execute(GameSave::BubbleSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble
