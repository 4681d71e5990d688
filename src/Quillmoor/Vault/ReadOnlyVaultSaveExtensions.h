#pragma once

#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Time {
class ITimeProvider;
}

namespace Tarnwick::Quillmoor::Vault {

class IReadOnlyVaultSave;
class IVaultConfig;

// The two derived queries of a saved vault.
class ReadOnlyVaultSaveExtensions {
public:
    ReadOnlyVaultSaveExtensions() = delete;

    // Started and not yet ended (a vault past its deadline still runs until it is ended).
    [[nodiscard]] static bool IsActiveVault(const IReadOnlyVaultSave& save);
    // Time left until start + the active duration; zero without a start or past the deadline, never
    // negative.
    [[nodiscard]] static Platform::TimeSpan GetRemainingTimeOrDefault(
        const IReadOnlyVaultSave& save, const IVaultConfig& config, const Time::ITimeProvider& timeProvider);
};

}  // namespace Tarnwick::Quillmoor::Vault
