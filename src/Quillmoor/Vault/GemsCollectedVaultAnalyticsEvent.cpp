/*
 * Writes one collection's two numbers, the gems added and the merges behind them, after the
 * parameters of the gems-count base.
 */
#include "Quillmoor/Vault/GemsCollectedVaultAnalyticsEvent.h"

#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::Vault {

void GemsCollectedVaultAnalyticsEvent::AppendParameters(Platform::Json::JsonValue& parameters) const {
    // The base goes first because the parameters are sent in the order they are added.
    VaultAnalyticsEventWithGemsCountBase::AppendParameters(parameters);
    parameters["added_gems_count"] = static_cast<int64_t>(collectedGemsCount_);
    parameters["merge_count"] = static_cast<int64_t>(mergeCount_);
}

}  // namespace Tarnwick::Quillmoor::Vault
