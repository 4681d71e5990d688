/*
 * Copies the level and town name from a read-only view of the player save into the public profile
 * of the save being changed. Other public fields, such as the avatar, are left alone.
 */
#include "Quillmoor/PlayerProfile/Commands/UpdatePublicProfileFromPlayerSaveCommand.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

using Tarnwick::Common::Option;

UpdatePublicProfileFromPlayerSaveCommand::UpdatePublicProfileFromPlayerSaveCommand(
    std::shared_ptr<const GameSave::IReadOnlyPlayerSave> playerSave)
    : playerSave_(std::move(playerSave)) {
    if (!playerSave_) {
        throw std::invalid_argument("UpdatePublicProfileFromPlayerSaveCommand needs a save to read");
    }
}

void UpdatePublicProfileFromPlayerSaveCommand::Execute(GameSave::PlayerProfileSave& save) {
    PublicProfile& publicProfile = save.PublicProfile();
    // Without a general sub-save the public level keeps its old value.
    playerSave_->GeneralSave().MatchSome(
        [&](const std::shared_ptr<const GameSave::IReadOnlyGeneralSave>& general) {
            publicProfile.SetLevel(general->Level());
        });
    playerSave_->PlayerProfileSave().MatchSome(
        [&](const std::shared_ptr<const GameSave::IReadOnlyPlayerProfileSave>& profile) {
            const auto& townName = profile->TownName();
            // A profile without a town name clears the public one, whereas a missing profile
            // sub-save leaves it as it was.
            publicProfile.SetTownName(townName ? Option<std::string>(*townName) : Option<std::string>());
        });
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
