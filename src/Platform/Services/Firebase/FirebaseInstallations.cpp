/*
 * Hands out a shared installations object whose id and token live in one static state, not in the
 * object. Both are random hex made on first need by Ensure and then reused.
 */
#include "Platform/Services/Firebase/FirebaseInstallations.h"

#include <optional>
#include <utility>

#include "Platform/Services/Firebase/Detail/NextFrameResult.h"
#include "Platform/Services/Firebase/Detail/RandomId.h"
#include "Platform/Services/Firebase/Detail/ResetHooks.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"

namespace Platform::Services::Firebase {

namespace {

// Main thread only, like the calls that read it.
struct InstallationState {
    std::optional<std::string> id;
    std::optional<std::string> token;
    std::shared_ptr<FirebaseInstallations> instance;
};

InstallationState& State() {
    static InstallationState state;
    return state;
}

const std::string& Ensure(std::optional<std::string>& slot, std::size_t digits) {
    if (!slot) {
        slot = detail::RandomHex(digits);
    }
    return *slot;
}

}  // namespace

namespace detail {
void ResetInstallations() {
    // Drops the id, the token and the shared object together. A caller still holding the old
    // object can go on using it, because its methods read the state afresh.
    State() = InstallationState{};
}
}  // namespace detail

std::shared_ptr<FirebaseInstallations> FirebaseInstallations::DefaultInstance() {
    InstallationState& state = State();
    if (!state.instance) {
        state.instance = std::make_shared<FirebaseInstallations>(Token{});
    }
    return state.instance;
}

Platform::Async::Task<std::string> FirebaseInstallations::GetTokenAsync(bool forceRefresh) {
    auto failure = FirebaseStandIn::BeginCall(FirebaseCall::InstallationsGetToken);
    return detail::CompleteNextFrame<std::string>(std::move(failure), [forceRefresh] {
        InstallationState& state = State();
        // The old token is dropped when the task completes, not at the call, so a refresh that
        // fails keeps the previous token.
        if (forceRefresh) {
            state.token.reset();
        }
        // Ensure returns a reference, but the lambda's deduced return type is a plain string, so
        // the caller gets a copy.
        return Ensure(state.token, 64);
    });
}

Platform::Async::Task<std::string> FirebaseInstallations::GetIdAsync() {
    auto failure = FirebaseStandIn::BeginCall(FirebaseCall::InstallationsGetId);
    return detail::CompleteNextFrame<std::string>(std::move(failure), [] { return Ensure(State().id, 22); });
}

}  // namespace Platform::Services::Firebase
