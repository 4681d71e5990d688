#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Vault {

// What the player did with the vault popup, for analytics.
enum class VaultAnalyticsUIAction : int32_t {
    None = 0,
    Open = 1,
    Close = 2,
    Purchase = 3,
};

}  // namespace Tarnwick::Quillmoor::Vault
