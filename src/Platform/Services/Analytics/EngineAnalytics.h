#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Services::Analytics {

// The engine's own analytics facility: custom events with named values. Locally each event is a record
// of the analytics log under "engine".
class EngineAnalytics {
public:
    EngineAnalytics() = delete;

    // An integer, a float or a text; the monostate is a text that is not there.
    using Value = std::variant<std::monostate, int32_t, float, std::string>;
    using Values = std::vector<std::pair<std::string, Value>>;

    enum class AnalyticsResult { Ok, NotInitialized, SizeLimitReached, TooManyItems, TooManyRequests };

    static AnalyticsResult CustomEvent(std::string_view name, const Values& values);
};

}  // namespace Platform::Services::Analytics
