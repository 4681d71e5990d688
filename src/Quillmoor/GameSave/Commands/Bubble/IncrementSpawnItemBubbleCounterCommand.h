#pragma once

#include "Quillmoor/GameSave/Commands/Bubble/BubbleSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble {

// Counts one generator spawn towards the next generator bubble.
class IncrementSpawnItemBubbleCounterCommand final : public BubbleSaveCommandBase {
protected:
    void Execute(GameSave::BubbleSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble
