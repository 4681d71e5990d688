#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::PlayerLevel {

// Fired on the game context's bus after the save holds the new level and its gifts.
struct PlayerLevelUpSignal {
    int32_t Level = 0;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
