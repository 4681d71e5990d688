#pragma once

#include <memory>
#include <string>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Vault {

class IVaultConfig;

// A vault event for analytics; the dispatcher routes every vault event under this interface.
class IVaultAnalyticsEvent {
public:
    virtual ~IVaultAnalyticsEvent() = default;

    // The event's name as the provider sends it.
    [[nodiscard]] virtual const std::string& EventID() const = 0;
    // The settings in force.
    [[nodiscard]] virtual const std::shared_ptr<const IVaultConfig>& VaultConfig() const = 0;
    // Time to the vault's deadline, zero past it.
    [[nodiscard]] virtual Platform::TimeSpan RemainingTime() const = 0;
    // The parameters the provider sends, in order: an object of numbers and texts.
    [[nodiscard]] virtual Platform::Json::JsonValue Parameters() const = 0;

protected:
    IVaultAnalyticsEvent() = default;
    IVaultAnalyticsEvent(const IVaultAnalyticsEvent&) = default;
    IVaultAnalyticsEvent& operator=(const IVaultAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Vault
