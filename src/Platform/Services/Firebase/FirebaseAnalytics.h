#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Services/Firebase/Parameter.h"

namespace Platform::Services::Firebase {

// The local analytics: a random identity made once per process, and events, the user id, the collection
// switch and user properties, each recorded by the stand-in and written to the analytics log under
// "firebase" (a cleared property with the type "null").
class FirebaseAnalytics {
public:
    FirebaseAnalytics() = delete;

    // Completes at the next frame with 32 lower-case hex digits.
    [[nodiscard]] static Platform::Async::Task<std::string> GetAnalyticsInstanceIdAsync();

    // The parameters in their order.
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    static void SetUserId(const std::string& userId);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    // No value clears the property.
    static void SetUserProperty(const std::string& name, const std::optional<std::string>& value);
};

}  // namespace Platform::Services::Firebase
