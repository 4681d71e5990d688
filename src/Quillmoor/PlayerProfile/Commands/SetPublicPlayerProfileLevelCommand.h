/*
 * Declares a command that carries the level as a plain number, fixed when the command is made; a
 * later level change needs a new command.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/PlayerProfile/Commands/PlayerProfileCommandBase.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// Copies the player's level into the public profile.
class SetPublicPlayerProfileLevelCommand final
    : public Tarnwick::Quillmoor::PlayerProfile::PlayerProfileCommandBase {
public:
    explicit SetPublicPlayerProfileLevelCommand(int32_t level);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::PlayerProfileSave& save) override;

private:
    int32_t level_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
