#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Quillmoor/Vault/VaultAnalyticsEventWithGemsCountBase.h"
#include "Quillmoor/Vault/VaultAnalyticsUIAction.h"
#include "Quillmoor/Vault/VaultAnalyticsUIContext.h"

namespace Tarnwick::Quillmoor::Vault {

// The vault popup opened, closed or was bought from; "context" and "action" follow the gems count.
class UIActionVaultAnalyticsEvent final : public VaultAnalyticsEventWithGemsCountBase {
public:
    static constexpr const char* EventName = "vault_ui_action";

    UIActionVaultAnalyticsEvent(std::shared_ptr<const IVaultConfig> config, Platform::TimeSpan remainingTime,
                                int32_t totalGemsCount, VaultAnalyticsUIContext context,
                                VaultAnalyticsUIAction action)
        : VaultAnalyticsEventWithGemsCountBase(EventName, std::move(config), remainingTime, totalGemsCount),
          context_(context),
          action_(action) {}

    [[nodiscard]] VaultAnalyticsUIContext Context() const { return context_; }
    [[nodiscard]] VaultAnalyticsUIAction Action() const { return action_; }

    // The texts the provider sends; "undefined" for any value without one.
    [[nodiscard]] static const char* ContextText(VaultAnalyticsUIContext context);
    [[nodiscard]] static const char* ActionText(VaultAnalyticsUIAction action);

protected:
    void AppendParameters(Platform::Json::JsonValue& parameters) const override;

private:
    VaultAnalyticsUIContext context_;
    VaultAnalyticsUIAction action_;
};

}  // namespace Tarnwick::Quillmoor::Vault
