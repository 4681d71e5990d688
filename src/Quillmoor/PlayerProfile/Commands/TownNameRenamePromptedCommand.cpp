/*
 * Sets the prompted flag to true; running it again leaves it true.
 */
#include "Quillmoor/PlayerProfile/Commands/TownNameRenamePromptedCommand.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

void TownNameRenamePromptedCommand::Execute(GameSave::PlayerProfileSave& save) {
    save.SetTownNameChangePrompted(true);
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
