#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Teams {

// A user's state in a group, numbered as the game server numbers it.
enum class TeamMemberState : int32_t {
    SuperAdmin = 0,
    Admin = 1,
    Member = 2,
    JoinRequested = 3,
};

}  // namespace Tarnwick::Quillmoor::Teams
