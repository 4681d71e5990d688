/*
 * Builds a save command that stores a level, with its follow-up command attached at construction.
 */
#include "Quillmoor/PlayerLevel/SetPlayerLevelCommand.h"

#include <memory>

#include "Quillmoor/PlayerProfile/Commands/SetPublicPlayerProfileLevelCommand.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

SetPlayerLevelCommand::SetPlayerLevelCommand(int32_t level) : level_(level) {
    // Both commands get the same number here, so no caller can create this one without the profile
    // update.
    SetChainedCommand(std::make_shared<PlayerProfile::SetPublicPlayerProfileLevelCommand>(level));
}

void SetPlayerLevelCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetLevel(level_);
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
