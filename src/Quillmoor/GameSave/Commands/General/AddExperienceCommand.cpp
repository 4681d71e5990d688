/*
 * Adds to the stored experience with a saturating add; the player level is neither read nor set
 * here, whatever the new sum is.
 */
#include "Quillmoor/GameSave/Commands/General/AddExperienceCommand.h"

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

AddExperienceCommand::AddExperienceCommand(int32_t amount) : amount_(amount) {}

void AddExperienceCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetExperience(SaturatingAdd(save.Experience(), amount_));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
