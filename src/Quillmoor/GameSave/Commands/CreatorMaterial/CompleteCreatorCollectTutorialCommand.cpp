/*
 * Marks the currency-collect tutorial inside the creator-material save as completed; a repeated
 * run sets the same value again.
 */
#include "Quillmoor/GameSave/Commands/CreatorMaterial/CompleteCreatorCollectTutorialCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::CreatorMaterial {

void CompleteCreatorCollectTutorialCommand::Execute(
    ::Tarnwick::Quillmoor::GameSave::CreatorMaterialSave& save) {
    save.CreatorCurrencyCollectTutorial().SetIsCompleted(true);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::CreatorMaterial
