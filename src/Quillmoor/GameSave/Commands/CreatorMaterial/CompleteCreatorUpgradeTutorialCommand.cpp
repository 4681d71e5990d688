/*
 * Sets the completed flag on the upgrade tutorial held inside the creator-material save; running
 * it again leaves the flag set.
 */
#include "Quillmoor/GameSave/Commands/CreatorMaterial/CompleteCreatorUpgradeTutorialCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::CreatorMaterial {

void CompleteCreatorUpgradeTutorialCommand::Execute(
    ::Tarnwick::Quillmoor::GameSave::CreatorMaterialSave& save) {
    save.CreatorCurrencyUpgradeTutorial().SetIsCompleted(true);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::CreatorMaterial
