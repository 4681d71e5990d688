#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Facebook/IFacebookController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayAuthenticator.h"

namespace Platform::Services::SocialNetwork {
class ISocialNetworkSdk;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Networking {
class NetworkAggregate;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayService;
}
namespace Tarnwick::Quillmoor::PlayerLoop {
class IApplicationPauseChangedEngineEventMediator;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::Facebook {

class IFacebookPlatformSpecificImplementation;

// The social network: the SDK's start and app activations, the log-in and log-out flows (each syncs the
// cloud save and logs in to the game server again), friends and their pictures, and the steps other
// features run after a log-in. While the SDK holds a log-in it is the game server's preferred login, so
// every device logged in with one social-network account plays on one game-server account.
class FacebookController final : public IFacebookController,
                                 public OnlinePlay::IOnlinePlayAuthenticator,
                                 public Platform::Di::IInitializable,
                                 public Platform::IDisposable,
                                 public std::enable_shared_from_this<FacebookController> {
public:
    using Inject = Platform::Di::Inject<
        Networking::NetworkAggregate, UIBlock::IUIBlockController,
        PlayerLoop::IApplicationPauseChangedEngineEventMediator, GameSave::IGameSaveController,
        OnlinePlay::IOnlinePlayService, Tarnwick::UI::IUIRootController, Platform::Async::CancellationToken,
        IFacebookPlatformSpecificImplementation, Platform::Services::SocialNetwork::ISocialNetworkSdk>;
    using Interfaces = Platform::Di::Interfaces<IFacebookController, OnlinePlay::IOnlinePlayAuthenticator>;

    static const std::array<std::string, 2> PERMISSIONS;
    static constexpr const char* PictureQuery = "/picture?type=square&height=128&width=128";

    FacebookController(
        std::shared_ptr<Networking::NetworkAggregate> networkAggregate,
        std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
        std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator>
            applicationPauseChangedEngineEventMediator,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
        std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
        std::shared_ptr<IFacebookPlatformSpecificImplementation> facebookPlatformSpecificImplementation,
        std::shared_ptr<Platform::Services::SocialNetwork::ISocialNetworkSdk> sdk);
    ~FacebookController() override;
    FacebookController(const FacebookController&) = delete;
    FacebookController& operator=(const FacebookController&) = delete;

    [[nodiscard]] bool IsLoggedIn() const override;
    [[nodiscard]] Platform::Async::Task<> ShowLogInFlow(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> LogOut(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<std::vector<std::string>> GetFriendIDs(
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<Tarnwick::Common::Option<Platform::Ui::SpritePtr>> GetFriendPicture(
        std::string friendID, Platform::Async::CancellationToken ct) override;
    void RegisterPostLoginHandler(std::shared_ptr<IFacebookPostLoginHandler> handler) override;
    void UnRegisterPostLoginHandler(const std::shared_ptr<IFacebookPostLoginHandler>& handler) override;

    // The log-in flow itself, without the connect screen.
    [[nodiscard]] Platform::Async::Task<> LogIn(Platform::Async::CancellationToken ct);
    [[nodiscard]] Tarnwick::Common::Option<std::string> TokenStringForAuthentication() const;
    // True while the game-server login links the social account to the current session.
    [[nodiscard]] bool IsLinkingInProgress() const { return isLinkingInProgress; }

    [[nodiscard]] std::string Name() const override { return "Facebook"; }
    [[nodiscard]] Platform::Async::Task<OnlinePlay::AuthenticatorStatus> DetermineStatus(
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<
        Tarnwick::Common::Option<std::shared_ptr<Platform::Services::GameServer::ISession>>>
    Authenticate(std::shared_ptr<Platform::Services::GameServer::IClient> client,
                 Platform::Async::CancellationToken ct) override;

    void Initialize() override;
    void Dispose() override;

private:
    using SessionOption = Tarnwick::Common::Option<std::shared_ptr<Platform::Services::GameServer::ISession>>;

    void OnApplicationPauseChanged(bool isPaused);
    [[nodiscard]] Platform::Async::Task<> InitAsync(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> EnsureInitAndActivateAppAsync(
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<SessionOption> AuthenticateInternal(
        std::shared_ptr<Platform::Services::GameServer::IClient> client,
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ShowConnectionFailure(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> LogInWithPermissions(Platform::Async::CancellationToken ct);
    // What both flows begin with: the network check (false, after the failure screen, without one), the
    // cloud-save sync and the app activation.
    [[nodiscard]] Platform::Async::Task<bool> PrepareSessionChange(Platform::Async::CancellationToken ct);

    Tarnwick::Common::Option<Platform::Async::TaskCompletionSource<>> initCompletionSource;
    std::shared_ptr<Networking::NetworkAggregate> networkAggregate;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController;
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator>
        applicationPauseChangedEngineEventMediator;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    // Weak: the service keeps this controller as its preferred login.
    std::weak_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    Platform::Async::CancellationToken cancellationToken;
    std::shared_ptr<IFacebookPlatformSpecificImplementation> facebookPlatformSpecificImplementation;
    // Weak: the handlers live in the game context, which this controller outlives.
    std::vector<std::weak_ptr<IFacebookPostLoginHandler>> postLoginHandlers;
    bool isLinkingInProgress = false;

    std::shared_ptr<Platform::Services::SocialNetwork::ISocialNetworkSdk> sdk_;
    Platform::Subscription pauseSubscription_;
    // A cancellation of the first initialisation's token cancels its source.
    Platform::Subscription initCancellation_;
};

}  // namespace Tarnwick::Quillmoor::Facebook
