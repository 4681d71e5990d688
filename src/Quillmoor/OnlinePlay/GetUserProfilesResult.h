#pragma once

#include <vector>

#include "Quillmoor/OnlinePlay/UserProfileResult.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

struct GetUserProfilesResult {
    // In the server's order.
    std::vector<UserProfileResult> Profiles;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
