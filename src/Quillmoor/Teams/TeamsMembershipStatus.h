#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Teams {

// The player's relation to a team. Being in a team means Member or Leader.
enum class TeamsMembershipStatus : int32_t {
    None = 0,
    // A join request of the player is waiting.
    Candidate = 1,
    Member = 2,
    Leader = 3,
};

}  // namespace Tarnwick::Quillmoor::Teams
