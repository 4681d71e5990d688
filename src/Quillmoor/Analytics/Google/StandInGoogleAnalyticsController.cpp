/*
 * Keeps user properties in a map where a name is present only while it has a value, so a lookup
 * can tell unset from empty text.
 */
#include "Quillmoor/Analytics/Google/StandInGoogleAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

void StandInGoogleAnalyticsController::SetUserProperty(const std::string& name,
                                                       const Tarnwick::Common::Option<std::string>& value) {
    // A repeated set replaces the old value; clearing an unknown name does nothing.
    value.Match([&](const std::string& text) { properties_[name] = text; }, [&] { properties_.erase(name); });
}

Tarnwick::Common::Option<std::string> StandInGoogleAnalyticsController::UserProperty(
    const std::string& name) const {
    const auto found = properties_.find(name);
    if (found == properties_.end()) {
        return {};
    }
    return found->second;
}

}  // namespace Tarnwick::Quillmoor::Analytics::Google
