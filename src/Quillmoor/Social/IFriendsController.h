#pragma once

#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Social/FriendInfo.h"

namespace Tarnwick::Quillmoor::Social {

// The players the current player knows, with their public profiles.
class IFriendsController {
public:
    virtual ~IFriendsController() = default;

    // The cached list while it is younger than a minute; otherwise looked up anew and cached.
    [[nodiscard]] virtual Platform::Async::Task<std::vector<FriendInfo>> GetFriends(
        Platform::Async::CancellationToken ct) = 0;

protected:
    IFriendsController() = default;
    IFriendsController(const IFriendsController&) = default;
    IFriendsController& operator=(const IFriendsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Social
