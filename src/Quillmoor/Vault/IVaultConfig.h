#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor::Vault {

// The vault's settings ("VaultConfig"): when vaults start, how merges fill them, what they cost.
class IVaultConfig {
public:
    virtual ~IVaultConfig() = default;

    [[nodiscard]] virtual bool IsEnabled() const = 0;
    // Player level at or above which the first vault starts.
    [[nodiscard]] virtual int32_t UnlockLevel() const = 0;
    [[nodiscard]] virtual int32_t RequiredMergesToCollectGems() const = 0;
    // Gems one collection adds, cut to the room left below the maximum.
    [[nodiscard]] virtual int32_t GemAmountPerCollect() const = 0;
    // Gems needed before the vault can be bought.
    [[nodiscard]] virtual int32_t MinTargetAmount() const = 0;
    // The vault's capacity.
    [[nodiscard]] virtual int32_t MaxTargetAmount() const = 0;
    // A vault's lifetime from its start.
    [[nodiscard]] virtual Platform::TimeSpan ActiveDuration() const = 0;
    [[nodiscard]] virtual Platform::TimeSpan CooldownDurationAfterPurchase() const = 0;
    [[nodiscard]] virtual Platform::TimeSpan CooldownDurationAfterTimeout() const = 0;
    // The name of the shop unit sold; none when the row gives none.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> ProductIdentifier() const = 0;

protected:
    IVaultConfig() = default;
    IVaultConfig(const IVaultConfig&) = default;
    IVaultConfig& operator=(const IVaultConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Vault
