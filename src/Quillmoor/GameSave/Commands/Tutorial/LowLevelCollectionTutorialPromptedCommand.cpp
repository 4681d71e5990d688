/*
 * Raises the saved prompt count by one each time the command runs.
 */
#include "Quillmoor/GameSave/Commands/Tutorial/LowLevelCollectionTutorialPromptedCommand.h"

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial {

void LowLevelCollectionTutorialPromptedCommand::Execute(::Tarnwick::Quillmoor::GameSave::TutorialSave& save) {
    // The saturating add holds the count at its upper limit instead of letting it wrap round.
    save.SetLowLevelCollectionTutorialPromptCount(
        SaturatingAdd(save.LowLevelCollectionTutorialPromptCount(), 1));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial
