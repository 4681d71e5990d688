/*
 * Raises the merge counter in the bubble save by one per run and leaves the creator-spawn counter
 * as it is.
 */
#include "Quillmoor/GameSave/Commands/Bubble/IncrementMergeItemBubbleCounterCommand.h"

#include "Quillmoor/GameSave/BubbleSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble {

void IncrementMergeItemBubbleCounterCommand::Execute(GameSave::BubbleSave& save) {
    save.SetNumberOfMergesAfterBubbleSpawn(save.NumberOfMergesAfterBubbleSpawn() + 1);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble
