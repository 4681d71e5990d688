#include "Quillmoor/UserWise/UserWiseRemoteConfiguration.h"

#include <utility>

#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::UserWise {

UserWiseRemoteConfiguration::UserWiseRemoteConfiguration(
    Tarnwick::Common::Option<ContentDelivery::ContentConfig> contentConfig)
    : contentConfig_(std::move(contentConfig)) {}

Platform::Json::JsonResult<UserWiseRemoteConfiguration> UserWiseRemoteConfiguration::FromJson(
    const Platform::Json::JsonValue& json) {
    if (!json.is_object()) {
        return Platform::Json::JsonError{"a remote configuration is not an object", {}, {}};
    }
    const auto* member = Platform::Json::FindMember(json, "contentConfig");
    if (member == nullptr || member->is_null()) {
        return UserWiseRemoteConfiguration();
    }
    auto contentConfig = ContentDelivery::ContentConfig::FromJson(*member);
    if (!contentConfig) {
        auto error = contentConfig.Error();
        error.path = "contentConfig" + (error.path.empty() ? "" : "." + error.path);
        return error;
    }
    return UserWiseRemoteConfiguration(std::move(*contentConfig));
}

}  // namespace Tarnwick::Quillmoor::UserWise
