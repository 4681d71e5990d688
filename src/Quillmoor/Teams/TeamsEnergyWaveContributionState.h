#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Teams {

// Where a member stands in an energy wave, as flags: a member who collected has also cheered. Rules test
// single flags, never the whole value.
enum class TeamsEnergyWaveContributionState : int32_t {
    None = 0,
    Pending = 1,
    Contributed = 2,
    Claimed = 4,
};

[[nodiscard]] constexpr TeamsEnergyWaveContributionState operator|(TeamsEnergyWaveContributionState a,
                                                                   TeamsEnergyWaveContributionState b) {
    return static_cast<TeamsEnergyWaveContributionState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// Whether `flag` is set in `state`.
[[nodiscard]] constexpr bool HasFlag(TeamsEnergyWaveContributionState state,
                                     TeamsEnergyWaveContributionState flag) {
    return (static_cast<int32_t>(state) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace Tarnwick::Quillmoor::Teams
