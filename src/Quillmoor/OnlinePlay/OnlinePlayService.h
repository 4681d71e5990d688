/*
 * Declares the service that owns the connection to the game server, with Connect as the usual way
 * in and VerifySession and Authenticate open to callers that need a session checked or a login
 * repeated. Client and session live in the model, so the service itself keeps just its
 * collaborators, the registered authenticators and the connection in flight. The running
 * coroutines use these members, so the service has to outlive them. Forward declarations are
 * enough here because the collaborators are held by shared_ptr.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"

namespace Platform::Services::GameServer {
class ILogger;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor {
class FirebaseClientModel;
}
namespace Tarnwick::Quillmoor::Diagnostics {
class CrashlyticsInfoProvider;
}

namespace Tarnwick::Quillmoor::OnlinePlay {

class IOnlinePlayModel;
class IOnlinePlayAnalyticsController;
class IGameServerClientFactory;
class OnlinePlayCloudDetailsAggregate;

class OnlinePlayService final : public IOnlinePlayService {
public:
    using Inject =
        Platform::Di::Inject<IOnlinePlayModel, OnlinePlayCloudDetailsAggregate, FirebaseClientModel,
                             Tarnwick::UI::IUIRootController, Platform::Services::GameServer::ILogger,
                             IOnlinePlayAnalyticsController, Diagnostics::CrashlyticsInfoProvider,
                             IGameServerClientFactory>;
    using Interfaces = Platform::Di::Interfaces<IOnlinePlayService>;

    // Passed to the client as its timeout when RunConnect creates it.
    static constexpr int TimeoutSeconds = 15;
    // A session closer to its expiry than this is renewed by a login before it is used.
    static constexpr int SessionValiditySeconds = 10;

    // The Inject list above names the same eight types in the same order; change both together.
    OnlinePlayService(std::shared_ptr<IOnlinePlayModel> model,
                      std::shared_ptr<OnlinePlayCloudDetailsAggregate> detailsAggregate,
                      std::shared_ptr<FirebaseClientModel> firebaseClientModel,
                      std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                      std::shared_ptr<Platform::Services::GameServer::ILogger> logger,
                      std::shared_ptr<IOnlinePlayAnalyticsController> onlinePlayAnalyticsController,
                      std::shared_ptr<Diagnostics::CrashlyticsInfoProvider> crashlyticsInfoProvider,
                      std::shared_ptr<IGameServerClientFactory> clientFactory);

    Platform::Async::Task<SessionPtr> Connect(Platform::Async::CancellationToken ct) override;
    // Can perform a login, so it may take a network call and replace the session. The option is
    // empty when that login failed.
    Platform::Async::Task<Tarnwick::Common::Option<SessionPtr>> VerifySession(
        Platform::Async::CancellationToken ct) override;
    // Logs in even if the current session is still valid. It needs the client that Connect puts
    // into the model and gives Failed without one.
    Platform::Async::Task<AuthenticationResult> Authenticate(Platform::Async::CancellationToken ct) override;
    // Authenticators registered earlier are asked earlier. A null pointer throws
    // std::invalid_argument.
    void RegisterPreferredAuthenticator(std::shared_ptr<IOnlinePlayAuthenticator> authenticator) override;

private:
    // Both arguments are taken by value so that they live in the coroutine and stay valid after
    // Connect has returned.
    Platform::Async::Task<SessionPtr> RunConnect(Platform::Async::TaskCompletionSource<SessionPtr> connection,
                                                 Platform::Async::CancellationToken ct);
    Platform::Async::Task<> RenewCurrentSessionToken(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> WriteFIS();
    // Compares against the session now in the model, so it must run after SetSession.
    [[nodiscard]] AuthenticationResult CheckForChangedUserAfterAuthentication(
        const std::string& previousUserId) const;
    void OnLoggedIn(const std::string& loginMethod, const SessionPtr& session);

    std::shared_ptr<IOnlinePlayModel> model_;
    // Read again for each new connection, so changed details apply from the next Connect on.
    std::shared_ptr<OnlinePlayCloudDetailsAggregate> detailsAggregate_;
    std::shared_ptr<FirebaseClientModel> firebaseClientModel_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<Platform::Services::GameServer::ILogger> logger_;
    std::shared_ptr<IOnlinePlayAnalyticsController> onlinePlayAnalyticsController_;
    std::shared_ptr<Diagnostics::CrashlyticsInfoProvider> crashlyticsInfoProvider_;
    std::shared_ptr<IGameServerClientFactory> clientFactory_;
    // Entries are only added, never removed or checked for duplicates.
    std::vector<std::shared_ptr<IOnlinePlayAuthenticator>> preferredAuthenticators_;
    // The connection in flight, shared by every caller of Connect.
    std::optional<Platform::Async::TaskCompletionSource<SessionPtr>> connectTCS_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
