#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Vault {

// Why the vault popup opens; carried into the vault's analytics.
enum class VaultAnalyticsUIContext : int32_t {
    None = 0,
    // The automatic popups.
    Started = 1,
    MinTargetReached = 2,
    MaxTargetReached = 3,
    LastChance = 4,
    // A tap on the main screen's badge.
    MapBadge = 5,
    // A tap on the badge of the gem-collection screen.
    FlyBadge = 6,
};

}  // namespace Tarnwick::Quillmoor::Vault
