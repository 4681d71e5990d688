#pragma once

#include <string>
#include <unordered_map>

#include "Common/Option/Option.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

struct GetUserProfilesResult;

class GetUserProfilesResultExtensions {
public:
    GetUserProfilesResultExtensions() = delete;

    // Player id -> profile; entries without a player id are skipped. A player id found twice throws
    // std::invalid_argument.
    [[nodiscard]] static std::unordered_map<std::string,
                                            Tarnwick::Common::Option<PlayerProfile::PublicProfile>>
    ToPublicProfileLookUp(const GetUserProfilesResult& result);
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
