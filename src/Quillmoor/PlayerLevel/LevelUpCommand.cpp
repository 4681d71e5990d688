/*
 * Bundles setting the level and setting the experience. Both values replace what is saved, so the
 * caller passes the experience with the level's cost already taken off.
 */
#include "Quillmoor/PlayerLevel/LevelUpCommand.h"

#include <memory>

#include "Quillmoor/PlayerLevel/SetPlayerExperienceCommand.h"
#include "Quillmoor/PlayerLevel/SetPlayerLevelCommand.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

LevelUpCommand::LevelUpCommand(int32_t level, int32_t experience)
    : CompositeSaveCommand({std::make_shared<SetPlayerLevelCommand>(level),
                            std::make_shared<SetPlayerExperienceCommand>(experience)}) {}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
