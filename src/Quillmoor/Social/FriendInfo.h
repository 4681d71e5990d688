#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"

namespace Tarnwick::Quillmoor::Social {

// A player the current player knows, through the invite service or the social network.
struct FriendInfo {
    Tarnwick::Common::Option<std::string> FacebookId;
    Tarnwick::Common::Option<std::string> PlayerId;
    Tarnwick::Common::Option<PlayerProfile::PublicProfile> Profile;
};

}  // namespace Tarnwick::Quillmoor::Social
