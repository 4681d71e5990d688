#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/Social/FriendInfo.h"

namespace Tarnwick::Quillmoor::Social {

// The friend list of the game context, loaded at most once a minute.
class SocialModel {
public:
    std::vector<FriendInfo> Friends;
    Platform::DateTime LastFriendListUpdateUTC = Platform::DateTime::MinValue();
    int32_t MinFriendListUpdateIntervalSeconds = 60;
};

}  // namespace Tarnwick::Quillmoor::Social
