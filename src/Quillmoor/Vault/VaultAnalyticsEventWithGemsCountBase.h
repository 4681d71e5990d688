/*
 * Joins the common event data with a gems count fixed at construction. Derived events that add
 * parameters must call this class's AppendParameters from their own override, or the count is lost
 * from the output.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Quillmoor/Vault/IVaultAnalyticsEventWithGemsCount.h"
#include "Quillmoor/Vault/VaultAnalyticsEventBase.h"

namespace Tarnwick::Quillmoor::Vault {

// A vault event with the gems count: "gems_count" follows the common parameters.
class VaultAnalyticsEventWithGemsCountBase : public VaultAnalyticsEventBase,
                                             public IVaultAnalyticsEventWithGemsCount {
public:
    [[nodiscard]] int32_t TotalGemsCount() const override { return totalGemsCount_; }

protected:
    // Protected, so the class serves only as a base; the id and settings pass through to the
    // common base.
    VaultAnalyticsEventWithGemsCountBase(std::string eventID, std::shared_ptr<const IVaultConfig> config,
                                         Platform::TimeSpan remainingTime, int32_t totalGemsCount)
        : VaultAnalyticsEventBase(std::move(eventID), std::move(config), remainingTime),
          totalGemsCount_(totalGemsCount) {}

    void AppendParameters(Platform::Json::JsonValue& parameters) const override;

private:
    // The total as the caller gave it; it does not follow later changes to the save.
    int32_t totalGemsCount_;
};

}  // namespace Tarnwick::Quillmoor::Vault
