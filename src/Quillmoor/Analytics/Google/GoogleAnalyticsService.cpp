/*
 * Forwards each service call to the static FirebaseAnalytics functions and keeps no state; only
 * the user property value is converted on the way.
 */
#include "Quillmoor/Analytics/Google/GoogleAnalyticsService.h"

#include <optional>

#include "Platform/Services/Firebase/FirebaseAnalytics.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

using Platform::Services::Firebase::FirebaseAnalytics;

void GoogleAnalyticsService::SendEvent(
    const std::string& name, const std::vector<Platform::Services::Firebase::Parameter>& parameters) {
    FirebaseAnalytics::LogEvent(name, parameters);
}

void GoogleAnalyticsService::SetUserId(const std::string& userId) {
    FirebaseAnalytics::SetUserId(userId);
}

void GoogleAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(enabled);
}

void GoogleAnalyticsService::SetUserProperty(const std::string& name,
                                             const Tarnwick::Common::Option<std::string>& value) {
    // Text such as "abc" becomes a filled optional and none becomes an empty one, so clearing
    // stays distinct from setting empty text. Both lambdas spell out the optional so that they
    // return the same type.
    FirebaseAnalytics::SetUserProperty(
        name, value.Match([](const std::string& text) { return std::optional<std::string>(text); },
                          [] { return std::optional<std::string>(); }));
}

}  // namespace Tarnwick::Quillmoor::Analytics::Google
