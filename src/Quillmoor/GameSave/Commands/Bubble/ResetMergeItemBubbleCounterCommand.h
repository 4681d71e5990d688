#pragma once

#include "Quillmoor/GameSave/Commands/Bubble/BubbleSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble {

// A merge bubble appeared: the merges count from zero again.
class ResetMergeItemBubbleCounterCommand final : public BubbleSaveCommandBase {
protected:
    void Execute(GameSave::BubbleSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble
