#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Vault {

// What features read of the vault sub-save: the running vault or the last one. A vault runs from its
// start time until it has an end time; it was bought when `HasPurchased`.
class IReadOnlyVaultSave {
public:
    virtual ~IReadOnlyVaultSave() = default;

    // UTC; none only in a broken sub-save.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> StartTime() const = 0;
    // UTC; none while the vault runs.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> EndTime() const = 0;
    [[nodiscard]] virtual bool HasSeenVaultPopup() const = 0;
    [[nodiscard]] virtual bool HasSeenMinTargetReached() const = 0;
    [[nodiscard]] virtual bool HasSeenMaxTargetReached() const = 0;
    [[nodiscard]] virtual bool HasSeenLastPurchaseChance() const = 0;
    [[nodiscard]] virtual bool HasPurchased() const = 0;
    // Gems in the vault.
    [[nodiscard]] virtual int32_t CollectedAmount() const = 0;
    // Merges counted since the last gem collection.
    [[nodiscard]] virtual int32_t MergeCount() const = 0;

protected:
    IReadOnlyVaultSave() = default;
    IReadOnlyVaultSave(const IReadOnlyVaultSave&) = default;
    IReadOnlyVaultSave& operator=(const IReadOnlyVaultSave&) = default;
    IReadOnlyVaultSave(IReadOnlyVaultSave&&) = default;
    IReadOnlyVaultSave& operator=(IReadOnlyVaultSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Vault
