/*
 * Runs Firebase's start-up sequence as a coroutine: dependency check, crash information, remote
 * configuration settings, then the two identities awaited together. Each identity is published on
 * the signal bus as well as returned, so listeners need no reference to this object. The
 * initialized flag is set last.
 */
#include "Quillmoor/Firebase/FirebaseInitializer.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Services/Firebase/DependencyStatus.h"
#include "Platform/Services/Firebase/FirebaseAnalytics.h"
#include "Platform/Services/Firebase/FirebaseApp.h"
#include "Platform/Services/Firebase/FirebaseException.h"
#include "Platform/Services/Firebase/FirebaseInstallations.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Quillmoor/Diagnostics/CrashlyticsInfoProvider.h"
#include "Quillmoor/Firebase/FirebaseIdReceivedSignal.h"
#include "Quillmoor/Firebase/FirebaseInstallationAuthTokenReceivedSignal.h"

namespace Tarnwick::Quillmoor {

namespace Firebase = Platform::Services::Firebase;

FirebaseInitializer::FirebaseInitializer(
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<Diagnostics::CrashlyticsInfoProvider> crashlyticsInfoProvider,
    std::shared_ptr<Firebase::FirebaseApp> firebaseApp)
    : signalBus_(std::move(signalBus)),
      crashlyticsInfoProvider_(std::move(crashlyticsInfoProvider)),
      firebaseApp_(std::move(firebaseApp)) {}

Platform::Async::Task<> FirebaseInitializer::Initialize(
    Platform::Async::CancellationToken /*cancellationToken*/) {
    const auto self = shared_from_this();  // the awaits below may outlive the caller's reference
    const Firebase::DependencyStatus status = co_await Firebase::FirebaseApp::CheckAndFixDependenciesAsync();
    // Leaving here skips all later steps and keeps IsInitialized false, although the task itself
    // completes without an error.
    if (status != Firebase::DependencyStatus::Available) {
        TWDebug::LogError("Could not resolve all Firebase dependencies: " +
                          std::string(Firebase::ToString(status)));
        co_return;
    }

    crashlyticsInfoProvider_->Initialize();
    // Awaited outside the try block below, so a failure here leaves Initialize as an exception and
    // the flag stays false.
    co_await SetupRemoteConfig();

    const Platform::Async::Task<std::string> instanceId = ResolveAnalyticsInstanceIdAsync();
    const Platform::Async::Task<std::string> authToken = ResolveInstallationAuthTokenAsync();
    // One identity can fail while the other succeeds. If the instance id arrives and the token
    // request throws a FirebaseException, the id's signal has still been fired, no token signal
    // follows, and the flag below is still set. Other exception types pass through and leave it
    // false.
    try {
        co_await Platform::Async::WhenAll(instanceId, authToken);
    } catch (const Firebase::FirebaseException& error) {
        TWDebug::LogException(error);
    }

    isInitialized_ = true;
}

Platform::Async::Task<> FirebaseInitializer::SetupRemoteConfig() {
    const std::shared_ptr<Firebase::FirebaseRemoteConfig> remoteConfig =
        Firebase::FirebaseRemoteConfig::DefaultInstance();
    // Starts from the current settings and changes one field, so the others keep their values when
    // the whole set is written back.
    Firebase::ConfigSettings settings = remoteConfig->ConfigSettings();
    settings.MinimumFetchIntervalInMilliseconds = 0;
    co_await remoteConfig->SetConfigSettingsAsync(settings);
}

Platform::Async::Task<std::string> FirebaseInitializer::ResolveAnalyticsInstanceIdAsync() {
    // Holds its own reference because the method is public and may run without Initialize, and
    // signalBus_ is used after the await.
    const auto self = shared_from_this();
    std::string id = co_await Firebase::FirebaseAnalytics::GetAnalyticsInstanceIdAsync();
    signalBus_->Fire(FirebaseIdReceivedSignal(id));
    co_return id;
}

Platform::Async::Task<std::string> FirebaseInitializer::ResolveInstallationAuthTokenAsync() {
    const auto self = shared_from_this();
    // Passing false does not force a refresh, so a cached token that is still valid may be
    // returned.
    std::string token = co_await Firebase::FirebaseInstallations::DefaultInstance()->GetTokenAsync(false);
    signalBus_->Fire(FirebaseInstallationAuthTokenReceivedSignal(token));
    co_return token;
}

}  // namespace Tarnwick::Quillmoor
