/*
 * Raises the creator-spawn counter in the bubble save by one per run and leaves the merge counter
 * as it is.
 */
#include "Quillmoor/GameSave/Commands/Bubble/IncrementSpawnItemBubbleCounterCommand.h"

#include "Quillmoor/GameSave/BubbleSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble {

void IncrementSpawnItemBubbleCounterCommand::Execute(GameSave::BubbleSave& save) {
    save.SetNumberOfCreatorSpawnsAfterBubbleSpawn(save.NumberOfCreatorSpawnsAfterBubbleSpawn() + 1);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble
