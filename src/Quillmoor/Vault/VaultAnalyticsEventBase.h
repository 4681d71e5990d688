#pragma once

#include <memory>
#include <string>

#include "Quillmoor/Vault/IVaultAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Vault {

// The fields every vault event carries, and the parameters they make: "remaining_seconds", "min_target",
// "max_target", then what the event adds.
class VaultAnalyticsEventBase : public virtual IVaultAnalyticsEvent {
public:
    [[nodiscard]] const std::string& EventID() const override { return eventID_; }
    [[nodiscard]] const std::shared_ptr<const IVaultConfig>& VaultConfig() const override { return config_; }
    [[nodiscard]] Platform::TimeSpan RemainingTime() const override { return remainingTime_; }
    [[nodiscard]] Platform::Json::JsonValue Parameters() const final;

protected:
    // `config` must not be null.
    VaultAnalyticsEventBase(std::string eventID, std::shared_ptr<const IVaultConfig> config,
                            Platform::TimeSpan remainingTime);

    // The event's own parameters after the common ones.
    virtual void AppendParameters(Platform::Json::JsonValue& parameters) const = 0;

private:
    std::string eventID_;
    std::shared_ptr<const IVaultConfig> config_;
    Platform::TimeSpan remainingTime_;
};

}  // namespace Tarnwick::Quillmoor::Vault
