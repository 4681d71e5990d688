/*
 * Gives the gems-count base a fixed event name and adds no parameters of its own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Quillmoor/Vault/VaultAnalyticsEventWithGemsCountBase.h"

namespace Tarnwick::Quillmoor::Vault {

// A collection filled the vault.
class MaxTargetReachedVaultAnalyticsEvent final : public VaultAnalyticsEventWithGemsCountBase {
public:
    // Static, so that it can be handed to the base constructor before the members of this object
    // exist.
    static constexpr const char* EventName = "vault_max_target_reached";

    MaxTargetReachedVaultAnalyticsEvent(std::shared_ptr<const IVaultConfig> config,
                                        Platform::TimeSpan remainingTime, int32_t totalGemsCount)
        : VaultAnalyticsEventWithGemsCountBase(EventName, std::move(config), remainingTime, totalGemsCount) {}
};

}  // namespace Tarnwick::Quillmoor::Vault
