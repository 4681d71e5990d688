/*
 * Turns engine custom events into records of the analytics log, with the values in the order given
 * and repeated names kept.
 */
#include "Platform/Services/Analytics/EngineAnalytics.h"

#include <type_traits>

#include "Platform/Services/Analytics/AnalyticsLog.h"

namespace Platform::Services::Analytics {

EngineAnalytics::AnalyticsResult EngineAnalytics::CustomEvent(std::string_view name, const Values& values) {
    std::vector<AnalyticsParameter> parameters;
    parameters.reserve(values.size());
    for (const auto& [key, value] : values) {
        parameters.push_back({key, std::visit(
                                       [](const auto& held) -> AnalyticsParameter::Value {
                                           using Held = std::decay_t<decltype(held)>;
                                           // The log's variant holds neither int32_t nor float, so
                                           // both are widened explicitly.
                                           if constexpr (std::is_same_v<Held, int32_t>) {
                                               return int64_t{held};
                                           } else if constexpr (std::is_same_v<Held, float>) {
                                               // The widening is exact, so 0.1F is recorded as
                                               // 0.10000000149011612, not 0.1.
                                               return double{held};
                                           } else {
                                               // The null value and texts exist in both variants
                                               // and pass unchanged.
                                               return held;
                                           }
                                       },
                                       value)});
    }
    AnalyticsLog::Write("engine", "CustomEvent", name, parameters);
    return AnalyticsResult::Ok;
}

}  // namespace Platform::Services::Analytics
