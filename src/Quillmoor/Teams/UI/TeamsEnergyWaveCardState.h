#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Teams {

// What the energy wave card shows: a wave to start, one to cheer, one the player cheered, a reward to
// collect, or the wait until the next wave may start.
enum class TeamsEnergyWaveCardState : int32_t {
    ReadyToStart = 0,
    Active = 1,
    ActiveAndContributed = 2,
    Collectable = 3,
    Cooldown = 4,
};

}  // namespace Tarnwick::Quillmoor::Teams
