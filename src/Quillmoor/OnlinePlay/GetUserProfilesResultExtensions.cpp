/*
 * Indexes the profiles of a server answer by player id.
 */
#include "Quillmoor/OnlinePlay/GetUserProfilesResultExtensions.h"

#include <stdexcept>

#include "Quillmoor/OnlinePlay/GetUserProfilesResult.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

std::unordered_map<std::string, Tarnwick::Common::Option<PlayerProfile::PublicProfile>>
GetUserProfilesResultExtensions::ToPublicProfileLookUp(const GetUserProfilesResult& result) {
    std::unordered_map<std::string, Tarnwick::Common::Option<PlayerProfile::PublicProfile>> lookUp;
    for (const auto& profile : result.Profiles) {
        profile.PlayerId().MatchSome([&](const std::string& playerId) {
            // emplace does not overwrite, so a repeated id is detected here: with ids a, b, a the
            // third entry throws and no map is returned. An entry with an id but no profile is
            // still added, with none as its value.
            if (!lookUp.emplace(playerId, profile.Profile()).second) {
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            playerId);
            }
        });
    }
    return lookUp;
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
