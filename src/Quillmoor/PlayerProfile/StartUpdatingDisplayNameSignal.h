#pragma once

#include <string>

namespace Tarnwick::Quillmoor::PlayerProfile {

// Fired on the game context's bus just before a town name goes to the game server.
struct StartUpdatingDisplayNameSignal {
    std::string target;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
