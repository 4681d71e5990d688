/*
 * Writes the expiry time given at construction into the public profile, as a present value and
 * without comparing it with the current time.
 */
#include "Quillmoor/PlayerProfile/Commands/SetPublicPlayerVIPExpiryTimeCommand.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

SetPublicPlayerVIPExpiryTimeCommand::SetPublicPlayerVIPExpiryTimeCommand(Platform::DateTime expiryTime)
    : expiryTime_(expiryTime) {}

void SetPublicPlayerVIPExpiryTimeCommand::Execute(GameSave::PlayerProfileSave& save) {
    save.PublicProfile().SetVIPExpiryTime(Tarnwick::Common::Option<Platform::DateTime>(expiryTime_));
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
