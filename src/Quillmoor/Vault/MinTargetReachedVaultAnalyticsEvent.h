#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Quillmoor/Vault/VaultAnalyticsEventWithGemsCountBase.h"

namespace Tarnwick::Quillmoor::Vault {

// A collection brought the vault to its minimum: it can be bought.
class MinTargetReachedVaultAnalyticsEvent final : public VaultAnalyticsEventWithGemsCountBase {
public:
    static constexpr const char* EventName = "vault_min_target_reached";

    MinTargetReachedVaultAnalyticsEvent(std::shared_ptr<const IVaultConfig> config,
                                        Platform::TimeSpan remainingTime, int32_t totalGemsCount)
        : VaultAnalyticsEventWithGemsCountBase(EventName, std::move(config), remainingTime, totalGemsCount) {}
};

}  // namespace Tarnwick::Quillmoor::Vault
