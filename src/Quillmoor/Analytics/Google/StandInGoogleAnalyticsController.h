#pragma once

#include <map>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

// Stands in for the provider until it is built: keeps the user id, the collection switch and each user
// property's last value.
class StandInGoogleAnalyticsController final : public IGoogleAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IGoogleAnalyticsController>;

    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    void SetUserProperty(const std::string& name,
                         const Tarnwick::Common::Option<std::string>& value) override;

    // None before the start.
    [[nodiscard]] const Tarnwick::Common::Option<std::string>& UserId() const { return userId_; }
    [[nodiscard]] bool CollectionEnabled() const { return collectionEnabled_; }

    // None while unset or cleared.
    [[nodiscard]] Tarnwick::Common::Option<std::string> UserProperty(const std::string& name) const;
    [[nodiscard]] const std::map<std::string, std::string>& UserProperties() const { return properties_; }

private:
    Tarnwick::Common::Option<std::string> userId_;
    bool collectionEnabled_ = false;
    std::map<std::string, std::string> properties_;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Google
