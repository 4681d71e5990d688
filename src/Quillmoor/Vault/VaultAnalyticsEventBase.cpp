/*
 * Holds the data shared by vault events and builds their parameter object, common fields first,
 * then those of the derived class through AppendParameters.
 */
#include "Quillmoor/Vault/VaultAnalyticsEventBase.h"

#include <cassert>
#include <cstdint>
#include <utility>

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Vault/IVaultConfig.h"

namespace Tarnwick::Quillmoor::Vault {

VaultAnalyticsEventBase::VaultAnalyticsEventBase(std::string eventID,
                                                 std::shared_ptr<const IVaultConfig> config,
                                                 Platform::TimeSpan remainingTime)
    : eventID_(std::move(eventID)), config_(std::move(config)), remainingTime_(remainingTime) {
    // Checks the member, since the parameter has been moved from by now. Parameters() dereferences
    // it without a further test.
    assert(config_ && "a vault event needs the settings in force");
}

Platform::Json::JsonValue VaultAnalyticsEventBase::Parameters() const {
    Platform::Json::JsonValue parameters = Platform::Json::JsonValue::object();
    parameters["remaining_seconds"] = remainingTime_.TotalSeconds();
    parameters["min_target"] = static_cast<int64_t>(config_->MinTargetAmount());
    parameters["max_target"] = static_cast<int64_t>(config_->MaxTargetAmount());
    // Runs last, so a derived class that reuses a common key would overwrite its value.
    AppendParameters(parameters);
    return parameters;
}

}  // namespace Tarnwick::Quillmoor::Vault
