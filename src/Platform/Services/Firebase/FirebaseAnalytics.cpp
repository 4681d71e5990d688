#include "Platform/Services/Firebase/FirebaseAnalytics.h"

#include <optional>
#include <type_traits>
#include <utility>

#include "Platform/Services/Analytics/AnalyticsLog.h"
#include "Platform/Services/Firebase/Detail/NextFrameResult.h"
#include "Platform/Services/Firebase/Detail/RandomId.h"
#include "Platform/Services/Firebase/Detail/ResetHooks.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"

namespace Platform::Services::Firebase {

namespace {
constexpr const char* kService = "firebase";

// The SDK's analytics calls report nothing back: a failure set for them is only recorded.
void Record(FirebaseCall call) {
    // BeginCall returns the failure instead of throwing it; the cast drops it on purpose, so the
    // entry is still written afterwards.
    static_cast<void>(FirebaseStandIn::BeginCall(call));
}

// Main thread only, like the calls that read it.
std::optional<std::string>& InstanceId() {
    static std::optional<std::string> id;
    return id;
}
}  // namespace

namespace detail {
void ResetAnalytics() {
    InstanceId().reset();
}
}  // namespace detail

Platform::Async::Task<std::string> FirebaseAnalytics::GetAnalyticsInstanceIdAsync() {
    auto failure = FirebaseStandIn::BeginCall(FirebaseCall::AnalyticsGetInstanceId);
    // The lambda runs only if the call did not fail, so a failed request makes no id. It returns a
    // copy, which a later reset cannot affect.
    return detail::CompleteNextFrame<std::string>(std::move(failure), [] {
        std::optional<std::string>& id = InstanceId();
        if (!id) {
            id = detail::RandomHex(32);
        }
        return *id;
    });
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Record(FirebaseCall::AnalyticsLogEvent);
    std::vector<Analytics::AnalyticsParameter> logged;
    logged.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        // The visit copies whichever type the parameter holds into the log's own value type, so
        // the two variants need not be the same type.
        logged.push_back(
            {parameter.Name,
             std::visit([](const auto& held) -> Analytics::AnalyticsParameter::Value { return held; },
                        parameter.Value)});
    }
    Analytics::AnalyticsLog::Write(kService, "LogEvent", name, logged);
}

void FirebaseAnalytics::SetUserId(const std::string& userId) {
    Record(FirebaseCall::AnalyticsSetUserId);
    Analytics::AnalyticsLog::Write(kService, "SetUserId", "", {{"user_id", userId}});
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    Record(FirebaseCall::AnalyticsSetAnalyticsCollectionEnabled);
    Analytics::AnalyticsLog::Write(kService, "SetAnalyticsCollectionEnabled", "", {{"enabled", enabled}});
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
    Record(FirebaseCall::AnalyticsSetUserProperty);
    // An absent value is logged as a default-constructed Value, which keeps it distinct from an
    // empty string.
    Analytics::AnalyticsLog::Write(kService, "SetUserProperty", name,
                                   {{"value", value ? Analytics::AnalyticsParameter::Value(*value)
                                                    : Analytics::AnalyticsParameter::Value()}});
}

}  // namespace Platform::Services::Firebase
