/*
 * Registers a dump command that checks the service name and returns the matching records as JSON
 * indented by two spaces.
 */
#include "Platform/Services/Analytics/AnalyticsLogCommands.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Services/Analytics/AnalyticsLog.h"

namespace Platform::Services::Analytics {

namespace {
// The error text below repeats this list by hand, so the two must change together.
constexpr std::array<std::string_view, 6> kServices = {"all",      "engine",      "firebase",
                                                       "facebook", "attribution", "liveops"};
}  // namespace

Subscription AnalyticsLogCommands::Register(Automation::CommandRegistry& registry) {
    return registry.RegisterDump("dump-analytics", "SERVICE", [](const std::string& service) {
        // RunRecords would answer an unknown name with an empty list, which looks like a service
        // without events. The match is exact: "firebase" passes, "Firebase" fails.
        if (std::find(kServices.begin(), kServices.end(), service) == kServices.end()) {
            throw Automation::ScriptFailure::Error(
                "dump-analytics: unknown service '" + service +
                "' (all, engine, firebase, facebook, attribution or liveops)");
        }
        return AnalyticsLog::RunRecords(service).dump(2);
    });
}

}  // namespace Platform::Services::Analytics
