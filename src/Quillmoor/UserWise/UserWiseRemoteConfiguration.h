#pragma once

#include "Common/Option/Option.h"
#include "Platform/Json/JsonFwd.h"
#include "Platform/Json/JsonResult.h"
#include "Quillmoor/ContentDelivery/ContentConfig.h"
#include "Quillmoor/UserWise/UserWiseBundleConfig.h"

namespace Tarnwick::Quillmoor::UserWise {

// One remote configuration of the live-operations service, as far as the game reads it.
class UserWiseRemoteConfiguration {
public:
    UserWiseRemoteConfiguration() = default;
    explicit UserWiseRemoteConfiguration(
        Tarnwick::Common::Option<ContentDelivery::ContentConfig> contentConfig,
        Tarnwick::Common::Option<UserWiseBundleConfig> bundleConfig = {});

    // "contentConfig" may be absent or null; when present it must be a whole content configuration.
    // "bundleConfig": {"bundleId"}; one without a text "bundleId" offers no bundle.
    static Platform::Json::JsonResult<UserWiseRemoteConfiguration> FromJson(
        const Platform::Json::JsonValue& json);

    [[nodiscard]] const Tarnwick::Common::Option<ContentDelivery::ContentConfig>& ContentConfig() const {
        return contentConfig_;
    }

    [[nodiscard]] const Tarnwick::Common::Option<UserWiseBundleConfig>& BundleConfig() const {
        return bundleConfig_;
    }

private:
    Tarnwick::Common::Option<ContentDelivery::ContentConfig> contentConfig_;
    Tarnwick::Common::Option<UserWiseBundleConfig> bundleConfig_;
};

}  // namespace Tarnwick::Quillmoor::UserWise
