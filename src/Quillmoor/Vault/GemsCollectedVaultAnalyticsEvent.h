/*
 * Carries one gem collection to analytics. The constructor hands the name, config, remaining time
 * and total to the base and keeps the two numbers that belong to this event alone. Both are fixed
 * from then on and reach the provider through AppendParameters.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Quillmoor/Vault/VaultAnalyticsEventWithGemsCountBase.h"

namespace Tarnwick::Quillmoor::Vault {

// Merges added gems to the vault.
class GemsCollectedVaultAnalyticsEvent final : public VaultAnalyticsEventWithGemsCountBase {
public:
    static constexpr const char* EventName = "vault_collect_gems";

    // All three counts are int32_t, so a swapped pair still compiles: the total comes first here,
    // while IVaultAnalyticsController::SendGemsCollected takes it last of the three.
    GemsCollectedVaultAnalyticsEvent(std::shared_ptr<const IVaultConfig> config,
                                     Platform::TimeSpan remainingTime, int32_t totalGemsCount,
                                     int32_t collectedGemsCount, int32_t mergeCount)
        : VaultAnalyticsEventWithGemsCountBase(EventName, std::move(config), remainingTime, totalGemsCount),
          collectedGemsCount_(collectedGemsCount),
          mergeCount_(mergeCount) {}

    // Gems this collection added.
    [[nodiscard]] int32_t CollectedGemsCount() const { return collectedGemsCount_; }
    // The merges that made it.
    [[nodiscard]] int32_t MergeCount() const { return mergeCount_; }

protected:
    void AppendParameters(Platform::Json::JsonValue& parameters) const override;

private:
    int32_t collectedGemsCount_;
    int32_t mergeCount_;
};

}  // namespace Tarnwick::Quillmoor::Vault
