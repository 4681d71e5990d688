#pragma once

#include "Quillmoor/GameSave/Commands/Bubble/BubbleSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble {

// Counts one merge towards the next merge bubble.
class IncrementMergeItemBubbleCounterCommand final : public BubbleSaveCommandBase {
protected:
    void Execute(GameSave::BubbleSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble
