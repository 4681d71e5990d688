/*
 * Writes the avatar name given at construction into the public profile.
 */
#include "Quillmoor/PlayerProfile/Commands/SetPlayerProfileAvatarNameCommand.h"

#include <utility>

namespace Tarnwick::Quillmoor::PlayerProfile {

SetPlayerProfileAvatarNameCommand::SetPlayerProfileAvatarNameCommand(std::string avatarName)
    : avatarName_(std::move(avatarName)) {}

void SetPlayerProfileAvatarNameCommand::Execute(GameSave::PlayerProfileSave& save) {
    // Copies the name instead of moving it, so the command still holds it afterwards.
    save.PublicProfile().SetAvatarName(Tarnwick::Common::Option<std::string>(avatarName_));
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
