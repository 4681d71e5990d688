#pragma once

#include "Quillmoor/Teams/UI/TeamsEnergyWaveCardState.h"

namespace Tarnwick::Quillmoor::Teams {

class TeamsEnergyWaveCardStateExtensions {
public:
    TeamsEnergyWaveCardStateExtensions() = delete;

    // "ReadyToStart", "Active", ... as scripts read it; "Unknown" for any other value.
    [[nodiscard]] static const char* NameOf(TeamsEnergyWaveCardState state);
};

}  // namespace Tarnwick::Quillmoor::Teams
