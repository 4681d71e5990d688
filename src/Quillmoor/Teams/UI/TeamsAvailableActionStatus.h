#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Teams {

// The one thing the player may do about a team: join, ask to join, withdraw the request, or leave.
enum class TeamsAvailableActionStatus : int32_t {
    Undefined = 0,
    Join = 1,
    Request = 2,
    CancelRequest = 3,
    Leave = 4,
};

}  // namespace Tarnwick::Quillmoor::Teams
