/*
 * Maps card states to string literals, so the returned pointer stays valid for the whole run and
 * nobody has to free it.
 */
#include "Quillmoor/Teams/UI/TeamsEnergyWaveCardStateExtensions.h"

namespace Tarnwick::Quillmoor::Teams {

const char* TeamsEnergyWaveCardStateExtensions::NameOf(TeamsEnergyWaveCardState state) {
    switch (state) {
        case TeamsEnergyWaveCardState::ReadyToStart:
            return "ReadyToStart";
        case TeamsEnergyWaveCardState::Active:
            return "Active";
        case TeamsEnergyWaveCardState::ActiveAndContributed:
            return "ActiveAndContributed";
        case TeamsEnergyWaveCardState::Collectable:
            return "Collectable";
        case TeamsEnergyWaveCardState::Cooldown:
            return "Cooldown";
    }
    // Reached only by a number outside the enum's 0 to 4, for example after a cast.
    return "Unknown";
}

}  // namespace Tarnwick::Quillmoor::Teams
