#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/Vault/VaultAnalyticsEventBase.h"

namespace Tarnwick::Quillmoor::Vault {

// A vault was created; the remaining time is its whole active duration.
class StartVaultAnalyticsEvent final : public VaultAnalyticsEventBase {
public:
    static constexpr const char* EventName = "vault_started";

    StartVaultAnalyticsEvent(std::shared_ptr<const IVaultConfig> config, Platform::TimeSpan remainingTime)
        : VaultAnalyticsEventBase(EventName, std::move(config), remainingTime) {}

protected:
    void AppendParameters(Platform::Json::JsonValue& /*parameters*/) const override {}
};

}  // namespace Tarnwick::Quillmoor::Vault
