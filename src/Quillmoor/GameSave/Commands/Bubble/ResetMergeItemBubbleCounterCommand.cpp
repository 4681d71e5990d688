/*
 * Puts the merge counter in the bubble save back to zero; the creator-spawn counter keeps its
 * value.
 */
#include "Quillmoor/GameSave/Commands/Bubble/ResetMergeItemBubbleCounterCommand.h"

#include "Quillmoor/GameSave/BubbleSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble {

void ResetMergeItemBubbleCounterCommand::Execute(GameSave::BubbleSave& save) {
    save.SetNumberOfMergesAfterBubbleSpawn(0);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble
