#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Teams {

// How the team information popup ended: closed, or the action the player chose on the team.
enum class TeamsInformationUIResultState : int32_t {
    Closed = 0,
    JoinTeam = 1,
    LeaveTeam = 2,
    JoinRequested = 3,
    RequestCancelled = 4,
};

}  // namespace Tarnwick::Quillmoor::Teams
