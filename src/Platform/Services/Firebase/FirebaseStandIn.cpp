#include "Platform/Services/Firebase/FirebaseStandIn.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "Platform/Services/Firebase/Detail/ResetHooks.h"
#include "Platform/Services/Firebase/FirebaseException.h"
#include "Platform/Services/Firebase/FirebaseMessaging.h"

namespace Platform::Services::Firebase {

namespace {

// A long session logs a lot; the record keeps the newest calls.
constexpr std::size_t kMaxRecordedCalls = 10000;

struct StandInState {
    std::mutex mutex;
    DependencyStatus status = DependencyStatus::Available;
    std::map<FirebaseCall, std::string> failures;
    std::vector<FirebaseCall> calls;
};

StandInState& State() {
    static StandInState state;
    return state;
}

}  // namespace

void FirebaseStandIn::Reset() {
    {
        StandInState& state = State();
        const std::lock_guard lock(state.mutex);
        state.status = DependencyStatus::Available;
        state.failures.clear();
        state.calls.clear();
    }
    detail::ResetApp();
    detail::ResetRemoteConfig();
    detail::ResetAnalytics();
    detail::ResetInstallations();
    detail::ResetMessaging();
}

void FirebaseStandIn::RaiseMessagingToken(const std::string& token) {
    FirebaseMessaging::TokenReceived().Invoke(token);
}

void FirebaseStandIn::RaiseMessage(const FirebaseMessage& message) {
    FirebaseMessaging::MessageReceived().Invoke(message);
}

std::vector<std::string> FirebaseStandIn::SubscribedTopics() {
    return detail::SubscribedTopics();
}

void FirebaseStandIn::SetDependencyStatus(DependencyStatus status) {
    StandInState& state = State();
    const std::lock_guard lock(state.mutex);
    state.status = status;
}

DependencyStatus FirebaseStandIn::GetDependencyStatus() {
    StandInState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.status;
}

void FirebaseStandIn::SetFailure(FirebaseCall call, std::string message) {
    StandInState& state = State();
    const std::lock_guard lock(state.mutex);
    state.failures[call] = std::move(message);
}

void FirebaseStandIn::ClearFailure(FirebaseCall call) {
    StandInState& state = State();
    const std::lock_guard lock(state.mutex);
    state.failures.erase(call);
}

std::vector<FirebaseCall> FirebaseStandIn::Calls() {
    StandInState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.calls;
}

int FirebaseStandIn::CountOf(FirebaseCall call) {
    StandInState& state = State();
    const std::lock_guard lock(state.mutex);
    return static_cast<int>(std::count(state.calls.begin(), state.calls.end(), call));
}

std::optional<std::string> FirebaseStandIn::BeginCall(FirebaseCall call) {
    StandInState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.calls.size() >= kMaxRecordedCalls) {
        state.calls.erase(state.calls.begin(), state.calls.begin() + kMaxRecordedCalls / 2);
    }
    state.calls.push_back(call);
    const auto failure = state.failures.find(call);
    if (failure == state.failures.end()) {
        return std::nullopt;
    }
    return failure->second;
}

void FirebaseStandIn::BeginCallOrThrow(FirebaseCall call) {
    if (auto failure = BeginCall(call)) {
        throw FirebaseException(*failure);
    }
}

}  // namespace Platform::Services::Firebase
