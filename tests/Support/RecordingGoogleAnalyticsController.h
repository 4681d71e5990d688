#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"

namespace Tarnwick::Quillmoor::Testing {

// The analytics provider's settings as a test reads them back: the user id, the collection switch, each
// user property's last value and the builders registered.
class RecordingGoogleAnalyticsController final : public Analytics::Google::IGoogleAnalyticsController {
public:
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void RegisterCustomDefinitionBuilder(
        const Analytics::Google::IGoogleCustomDefinitionBuilder& builder) override {
        builders.push_back(&builder);
    }
    void UnregisterCustomDefinitionBuilder(
        const Analytics::Google::IGoogleCustomDefinitionBuilder& builder) override {
        std::erase(builders, &builder);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    void SetUserProperty(const std::string& name,
                         const Tarnwick::Common::Option<std::string>& value) override {
        value.Match([&](const std::string& text) { properties_[name] = text; },
                    [&] { properties_.erase(name); });
        propertyCalls.push_back(name + "=" + value.GetOrElse("<none>"));
        if (onProperty) {
            onProperty(propertyCalls.back());
        }
    }

    [[nodiscard]] const Tarnwick::Common::Option<std::string>& UserId() const { return userId_; }
    [[nodiscard]] bool CollectionEnabled() const { return collectionEnabled_; }
    // None while unset or cleared.
    [[nodiscard]] Tarnwick::Common::Option<std::string> UserProperty(const std::string& name) const {
        const auto found = properties_.find(name);
        if (found == properties_.end()) {
            return {};
        }
        return found->second;
    }

    std::vector<const Analytics::Google::IGoogleCustomDefinitionBuilder*> builders;
    // "name=value" of every call, "<none>" for a cleared one.
    std::vector<std::string> propertyCalls;
    // Runs with each call's "name=value" (a journal across services, for one).
    std::function<void(const std::string&)> onProperty;

private:
    Tarnwick::Common::Option<std::string> userId_;
    bool collectionEnabled_ = false;
    std::map<std::string, std::string> properties_;
};

}  // namespace Tarnwick::Quillmoor::Testing
