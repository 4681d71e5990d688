#include "Platform/Services/Firebase/FirebaseAnalytics.h"

#include <optional>
#include <utility>

#include "Platform/Services/Firebase/Detail/NextFrameResult.h"
#include "Platform/Services/Firebase/Detail/RandomId.h"
#include "Platform/Services/Firebase/Detail/ResetHooks.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"

namespace Platform::Services::Firebase {

namespace {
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
    return detail::CompleteNextFrame<std::string>(std::move(failure), [] {
        std::optional<std::string>& id = InstanceId();
        if (!id) {
            id = detail::RandomHex(32);
        }
        return *id;
    });
}

}  // namespace Platform::Services::Firebase
