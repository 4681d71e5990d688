/*
 * Puts the creator-spawn counter in the bubble save back to zero; the merge counter keeps its
 * value.
 */
#include "Quillmoor/GameSave/Commands/Bubble/ResetSpawnItemBubbleCounterCommand.h"

#include "Quillmoor/GameSave/BubbleSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble {

void ResetSpawnItemBubbleCounterCommand::Execute(GameSave::BubbleSave& save) {
    save.SetNumberOfCreatorSpawnsAfterBubbleSpawn(0);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Bubble
