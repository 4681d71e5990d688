#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"

namespace Platform::Di {
class SignalBus;
}
namespace Platform::Services::Firebase {
class FirebaseApp;
}
namespace Tarnwick::Quillmoor::Diagnostics {
class CrashlyticsInfoProvider;
}

namespace Tarnwick::Quillmoor {

// Firebase's step of the application start: the dependency check, the crash-report facts, the remote
// configuration settings and the two identities. IsInitialized turns true once per process when the
// check has passed; from then on the crash log handler forwards to Crashlytics.
class FirebaseInitializer final : public std::enable_shared_from_this<FirebaseInitializer> {
public:
    using Inject = Platform::Di::Inject<Platform::Di::SignalBus, Diagnostics::CrashlyticsInfoProvider,
                                        Platform::Services::Firebase::FirebaseApp>;

    FirebaseInitializer(std::shared_ptr<Platform::Di::SignalBus> signalBus,
                        std::shared_ptr<Diagnostics::CrashlyticsInfoProvider> crashlyticsInfoProvider,
                        std::shared_ptr<Platform::Services::Firebase::FirebaseApp> firebaseApp);

    // The token is not used: no step can be cancelled. A failed dependency check is logged and ends the
    // step normally; a Firebase failure while obtaining the identities is logged and the step completes.
    [[nodiscard]] Platform::Async::Task<> Initialize(Platform::Async::CancellationToken cancellationToken);
    // Safe from any thread: the log chain asks from workers too.
    [[nodiscard]] bool IsInitialized() const { return isInitialized_.load(); }

    // Keeps the fetch time-out and allows fetching at any time.
    [[nodiscard]] Platform::Async::Task<> SetupRemoteConfig();
    // Each fires its signal on the bus when the identity arrives and returns it.
    [[nodiscard]] Platform::Async::Task<std::string> ResolveAnalyticsInstanceIdAsync();
    [[nodiscard]] Platform::Async::Task<std::string> ResolveInstallationAuthTokenAsync();

    [[nodiscard]] const std::shared_ptr<Platform::Services::Firebase::FirebaseApp>& FirebaseApp() const {
        return firebaseApp_;
    }

private:
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<Diagnostics::CrashlyticsInfoProvider> crashlyticsInfoProvider_;
    std::atomic<bool> isInitialized_{false};
    std::shared_ptr<Platform::Services::Firebase::FirebaseApp> firebaseApp_;
};

}  // namespace Tarnwick::Quillmoor
