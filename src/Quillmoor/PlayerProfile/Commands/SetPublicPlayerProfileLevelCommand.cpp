/*
 * Writes the level given at construction into the public profile, as it is and without a range
 * check.
 */
#include "Quillmoor/PlayerProfile/Commands/SetPublicPlayerProfileLevelCommand.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

SetPublicPlayerProfileLevelCommand::SetPublicPlayerProfileLevelCommand(int32_t level) : level_(level) {}

void SetPublicPlayerProfileLevelCommand::Execute(Tarnwick::Quillmoor::GameSave::PlayerProfileSave& save) {
    save.PublicProfile().SetLevel(level_);
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
