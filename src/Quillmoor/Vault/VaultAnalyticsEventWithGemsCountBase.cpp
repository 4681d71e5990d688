/*
 * Adds the gems count, widened to 64 bits, to the parameters that the base class collects.
 */
#include "Quillmoor/Vault/VaultAnalyticsEventWithGemsCountBase.h"

#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::Vault {

void VaultAnalyticsEventWithGemsCountBase::AppendParameters(Platform::Json::JsonValue& parameters) const {
    parameters["gems_count"] = static_cast<int64_t>(totalGemsCount_);
}

}  // namespace Tarnwick::Quillmoor::Vault
