/*
 * Sets the profile's rename counter to zero and writes nothing else in the save.
 */
#include "Quillmoor/PlayerProfile/Commands/ResetTownNameChangeCounterCommand.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

void ResetTownNameChangeCounterCommand::Execute(GameSave::PlayerProfileSave& save) {
    save.SetTownNameChangeCount(0);
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
