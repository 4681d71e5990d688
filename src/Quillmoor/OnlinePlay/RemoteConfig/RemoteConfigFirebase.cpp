/*
 * Fetches the remote configuration from Firebase and puts it into force. UpdateValues repeats
 * Fetch until it succeeds, with the connection-failure screen between tries, and calls Activate
 * only after a success. A throttled fetch ends the update early without a screen. GetValue reads
 * straight from the shared Firebase object, so it sees new values once they are activated.
 */
#include "Quillmoor/OnlinePlay/RemoteConfig/RemoteConfigFirebase.h"

#include <exception>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIHandle.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Tarnwick::Common::Option;

namespace {

// Gives the reason as text for the log. A value outside the three known ones is written as its
// number, so 7 becomes "7".
std::string NameOf(RemoteConfigFirebase::FetchFailureReason reason) {
    using Reason = RemoteConfigFirebase::FetchFailureReason;
    switch (reason) {
        case Reason::Invalid:
            return "Invalid";
        case Reason::Throttled:
            return "Throttled";
        case Reason::Error:
            return "Error";
    }
    return std::to_string(static_cast<int>(reason));
}

}  // namespace

RemoteConfigFirebase::RemoteConfigFirebase(
    std::shared_ptr<Platform::Services::Firebase::FirebaseRemoteConfig> firebaseRemoteConfig,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController)
    : firebaseRemoteConfig_(std::move(firebaseRemoteConfig)),
      uiRootController_(std::move(uiRootController)) {}

std::string RemoteConfigFirebase::GetErrorCode(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid:
            return FIR_REMOTE_CONFIG_INVALID_ECODE;
        case FetchFailureReason::Throttled:
            return FIR_REMOTE_CONFIG_THROTTLED_ECODE;
        // Shares the return below with values the switch does not know, so a code is always
        // returned.
        case FetchFailureReason::Error:
            break;
    }
    return FIR_REMOTE_CONFIG_ERROR_ECODE;
}

// Returns normally after an activation and also after a throttled fetch, so a normal return does
// not prove that the values are fresh.
Task<> RemoteConfigFirebase::UpdateValues(CancellationToken ct) {
    while (true) {
        const Option<FetchFailureReason> failure = co_await Fetch(ct);
        if (!failure.HasValue()) {
            break;
        }
        // The fallback is not needed here, as the empty case has just left the loop.
        const FetchFailureReason reason = failure.GetOrElse(FetchFailureReason::Error);
        TWDebug::LogError("Fetching firebase configs failed with reason: " + NameOf(reason));
        if (reason == FetchFailureReason::Throttled) {
            // The values already active stay in force for this run.
            co_return;
        }
        // The handle is kept here so its completion can be awaited; the next round then fetches
        // again. An Invalid reason, for example, puts FIR_020 on the screen.
        const auto handle = std::make_shared<General::UI::ConnectionFailureUIHandle>(GetErrorCode(reason));
        uiRootController_->ShowUI<General::UI::ConnectionFailureUIRoot>(handle, ct, {}, true);
        co_await handle->OnComplete();
    }
    // Fetched values do not take effect in Firebase until they are activated.
    co_await Activate(ct);
}

Task<Option<RemoteConfigFirebase::FetchFailureReason>> RemoteConfigFirebase::Fetch(CancellationToken ct) {
    std::exception_ptr failure;
    try {
        // A zero cache age: always from the service.
        co_await firebaseRemoteConfig_->FetchAsync(Platform::TimeSpan::Zero());
        ct.ThrowIfCancellationRequested();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        co_return Option<FetchFailureReason>();
    }
    TWDebug::LogException(failure);
    // The exception is only logged; the reason that decides between giving up and retrying comes
    // from the Firebase object.
    co_return firebaseRemoteConfig_->LastFetchFailureReason();
}

Task<> RemoteConfigFirebase::Activate(CancellationToken ct) {
    (void)co_await firebaseRemoteConfig_->ActivateAsync();
    // Checked after the activation, so a cancelled call can throw although the new values are
    // already in force.
    ct.ThrowIfCancellationRequested();
}

Platform::Services::Firebase::ConfigValue RemoteConfigFirebase::GetValue(std::string_view key) const {
    return firebaseRemoteConfig_->GetValue(key);
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
