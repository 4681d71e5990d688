/*
 * Reads one remote configuration from JSON into two optional parts, content and bundle. They are
 * judged differently: an unusable bundle part is dropped without a message, while an unusable
 * content part fails the whole configuration.
 */
#include "Quillmoor/UserWise/UserWiseRemoteConfiguration.h"

#include <utility>

#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::UserWise {

UserWiseRemoteConfiguration::UserWiseRemoteConfiguration(
    Tarnwick::Common::Option<ContentDelivery::ContentConfig> contentConfig,
    Tarnwick::Common::Option<UserWiseBundleConfig> bundleConfig)
    : contentConfig_(std::move(contentConfig)), bundleConfig_(std::move(bundleConfig)) {}

Platform::Json::JsonResult<UserWiseRemoteConfiguration> UserWiseRemoteConfiguration::FromJson(
    const Platform::Json::JsonValue& json) {
    if (!json.is_object()) {
        return Platform::Json::JsonError{"a remote configuration is not an object", {}, {}};
    }
    // A bundle part that names no bundle offers none; the rest of the configuration still counts.
    Tarnwick::Common::Option<UserWiseBundleConfig> bundleConfig;
    if (const auto* bundle = Platform::Json::FindMember(json, "bundleConfig");
        bundle != nullptr && bundle->is_object()) {
        if (const auto* id = Platform::Json::FindMember(*bundle, "bundleId");
            id != nullptr && id->is_string()) {
            // Reached only for a text id; with {"bundleId": 12} the option stays empty.
            bundleConfig = UserWiseBundleConfig{id->get<std::string>()};
        }
    }
    const auto* member = Platform::Json::FindMember(json, "contentConfig");
    if (member == nullptr || member->is_null()) {
        return UserWiseRemoteConfiguration({}, std::move(bundleConfig));
    }
    auto contentConfig = ContentDelivery::ContentConfig::FromJson(*member);
    if (!contentConfig) {
        auto error = contentConfig.Error();
        // Puts the outer member in front so that the path starts at the root: "items" becomes
        // "contentConfig.items", and an empty path becomes "contentConfig" without a trailing dot.
        error.path = "contentConfig" + (error.path.empty() ? "" : "." + error.path);
        return error;
    }
    return UserWiseRemoteConfiguration(std::move(*contentConfig), std::move(bundleConfig));
}

}  // namespace Tarnwick::Quillmoor::UserWise
