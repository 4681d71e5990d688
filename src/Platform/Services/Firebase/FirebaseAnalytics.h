#pragma once

#include <string>

#include "Platform/Async/Task.h"

namespace Platform::Services::Firebase {

// The local analytics identity: a random identifier made once per process.
class FirebaseAnalytics {
public:
    FirebaseAnalytics() = delete;

    // Completes at the next frame with 32 lower-case hex digits.
    [[nodiscard]] static Platform::Async::Task<std::string> GetAnalyticsInstanceIdAsync();
};

}  // namespace Platform::Services::Firebase
