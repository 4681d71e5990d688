/*
 * Drives log-in and log-out through the SDK and offers the resulting token to the game server.
 * Initialize registers a weak wrapper with the connection service and starts the SDK; a return
 * from pause activates the app again. LogIn and LogOut follow one path: block the UI, check the
 * network, sync the save, change the SDK's log-in, then authenticate again through the save
 * controller. On the server side, DetermineStatus says whether the token can be used, and
 * Authenticate tries the token, then linking, then one fresh log-in. Both sides share
 * isLinkingInProgress, which makes DetermineStatus step back during a link.
 */
#include "Quillmoor/Facebook/FacebookController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Services/GameServer/ApiResponseException.h"
#include "Platform/Services/GameServer/IClient.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Platform/Services/SocialNetwork/ISocialNetworkSdk.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Texture.h"
#include "Quillmoor/Facebook/AwaitSdkAnswer.h"
#include "Quillmoor/Facebook/IFacebookPlatformSpecificImplementation.h"
#include "Quillmoor/Facebook/IFacebookPostLoginHandler.h"
#include "Quillmoor/Facebook/UI/FacebookConnectUIRoot.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/OnlinePlay/Networking/NetworkAggregate.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"

namespace Tarnwick::Quillmoor::Facebook {
namespace {

using Platform::Services::GameServer::ApiResponseException;
using Platform::Services::SocialNetwork::GraphResult;

// Clears the flag however the link step ends.
class LinkingFlag {
public:
    explicit LinkingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    // Not copyable, since the destructor of a copy would clear the flag while the link is still
    // running.
    LinkingFlag(const LinkingFlag&) = delete;
    LinkingFlag& operator=(const LinkingFlag&) = delete;
    ~LinkingFlag() { flag_ = false; }

private:
    bool& flag_;
};

// What the connection service keeps: it holds the controller weakly, since the controller reaches the
// service again through the save controller.
class WeakAuthenticator final : public OnlinePlay::IOnlinePlayAuthenticator {
public:
    explicit WeakAuthenticator(std::weak_ptr<FacebookController> controller)
        : controller_(std::move(controller)) {}

    [[nodiscard]] std::string Name() const override { return "Facebook"; }
    Platform::Async::Task<OnlinePlay::AuthenticatorStatus> DetermineStatus(
        Platform::Async::CancellationToken ct) override {
        // Once the controller is gone this login reports NotApplicable, the same answer as without
        // a log-in, instead of failing.
        if (const auto controller = controller_.lock()) {
            return controller->DetermineStatus(std::move(ct));
        }
        return Platform::Async::Task<OnlinePlay::AuthenticatorStatus>::FromResult(
            OnlinePlay::AuthenticatorStatus::NotApplicable);
    }
    Platform::Async::Task<Tarnwick::Common::Option<std::shared_ptr<Platform::Services::GameServer::ISession>>>
    Authenticate(std::shared_ptr<Platform::Services::GameServer::IClient> client,
                 Platform::Async::CancellationToken ct) override {
        if (const auto controller = controller_.lock()) {
            return controller->Authenticate(std::move(client), std::move(ct));
        }
        return Platform::Async::Task<Tarnwick::Common::Option<
            std::shared_ptr<Platform::Services::GameServer::ISession>>>::FromResult({});
    }

private:
    std::weak_ptr<FacebookController> controller_;
};

}  // namespace

const std::array<std::string, 2> FacebookController::PERMISSIONS{"public_profile", "user_friends"};

// The token is the one optional argument: a null pointer gives a default token. The other services
// are checked in the body.
FacebookController::FacebookController(
    std::shared_ptr<Networking::NetworkAggregate> networkAggregate,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator>
        applicationPauseChangedEngineEventMediator,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
    std::shared_ptr<IFacebookPlatformSpecificImplementation> facebookPlatformSpecificImplementation,
    std::shared_ptr<Platform::Services::SocialNetwork::ISocialNetworkSdk> sdk)
    : networkAggregate(std::move(networkAggregate)),
      uiBlockController(std::move(uiBlockController)),
      applicationPauseChangedEngineEventMediator(std::move(applicationPauseChangedEngineEventMediator)),
      gameSaveController(std::move(gameSaveController)),
      onlinePlayService(std::move(onlinePlayService)),
      uiRootController(std::move(uiRootController)),
      cancellationToken(cancellationToken ? *cancellationToken : Platform::Async::CancellationToken()),
      facebookPlatformSpecificImplementation(std::move(facebookPlatformSpecificImplementation)),
      sdk_(std::move(sdk)) {
    // The this-> matters: the parameters have the same names as the members and most were moved
    // from, so an unqualified check would see null pointers and throw every time. The weak service
    // is tested with expired(), which is true here when a null pointer was passed in.
    if (!this->networkAggregate || !this->uiBlockController ||
        !this->applicationPauseChangedEngineEventMediator || !this->gameSaveController ||
        this->onlinePlayService.expired() || !this->uiRootController ||
        !this->facebookPlatformSpecificImplementation || !sdk_) {
        throw std::invalid_argument("FacebookController is missing a service");
    }
}

FacebookController::~FacebookController() = default;

void FacebookController::Initialize() {
    // This has to wait until a shared_ptr owns the controller. In the constructor weak_from_this()
    // is still empty, and the wrapper would answer NotApplicable for good.
    if (const auto service = onlinePlayService.lock()) {
        service->RegisterPreferredAuthenticator(std::make_shared<WeakAuthenticator>(weak_from_this()));
    }
    // The callback holds a plain this, which is why the subscription is kept in a member and ended
    // in Dispose.
    pauseSubscription_ = applicationPauseChangedEngineEventMediator->OnApplicationPauseChanged().Subscribe(
        [this](bool isPaused) { OnApplicationPauseChanged(isPaused); });
    // Not awaited, so Initialize returns before the SDK is ready. DetermineStatus and
    // PrepareSessionChange therefore wait for the start themselves.
    Platform::Async::Forget(EnsureInitAndActivateAppAsync(cancellationToken));
}

void FacebookController::Dispose() {
    pauseSubscription_.Dispose();
}

void FacebookController::OnApplicationPauseChanged(bool isPaused) {
    // Only the return from pause counts. When the SDK is already initialised InitAsync completes
    // at once, and just the activation is left to do.
    if (!isPaused) {
        Platform::Async::Forget(EnsureInitAndActivateAppAsync(cancellationToken));
    }
}

// Three cases: the SDK is ready and the task is complete; a start was already requested and its
// task is shared; or this is the first call, which requests it. Init is thus called at most once
// per controller, however many callers arrive in the meantime.
Platform::Async::Task<> FacebookController::InitAsync(Platform::Async::CancellationToken ct) {
    if (sdk_->IsInitialized()) {
        return Platform::Async::Task<>::CompletedTask();
    }
    // The option works as a range of zero or one elements, so the body runs only if a source is
    // stored.
    for (const auto& source : initCompletionSource) {
        return source.GetTask();
    }
    Platform::Async::TaskCompletionSource<> source;
    initCancellation_ = ct.Register([source] { source.TrySetCanceled(); });
    // Stored before Init is called, so that a caller arriving during Init finds this source and
    // does not start a second one. The callback has its own copy of the source and needs no access
    // to the controller.
    initCompletionSource = source;
    sdk_->Init([source] { source.TrySetResult(); });
    return source.GetTask();
}

Platform::Async::Task<> FacebookController::EnsureInitAndActivateAppAsync(
    Platform::Async::CancellationToken ct) {
    const auto init = InitAsync(std::move(ct));
    co_await init;
    sdk_->ActivateApp();
}

bool FacebookController::IsLoggedIn() const {
    return sdk_->IsLoggedIn();
}

Tarnwick::Common::Option<std::string> FacebookController::TokenStringForAuthentication() const {
    return facebookPlatformSpecificImplementation->TokenStringForAuthentication();
}

Platform::Async::Task<> FacebookController::ShowLogInFlow(Platform::Async::CancellationToken ct) {
    const auto handle = uiRootController->ShowUI<UI::FacebookConnectUIRoot>(
        std::make_shared<UI::FacebookConnectUIHandle>(), ct, {}, true);
    const auto answer = handle->OnResult();
    const UI::FacebookConnectUIResultRef result = co_await answer;
    // Results are told apart by address: Connect is one static object. Any other result ends the
    // flow without a log-in.
    if (result == &UI::FacebookConnectUIResult::Connect) {
        const auto login = LogIn(ct);
        co_await login;
    }
}

// Completes when the player has closed the failure screen, not when it appears, so the UI block in
// LogIn and LogOut lasts until then.
Platform::Async::Task<> FacebookController::ShowConnectionFailure(Platform::Async::CancellationToken ct) {
    const auto handle = General::UI::ConnectionFailureUIRoot::Show(*uiRootController, std::move(ct));
    const auto closed = handle->OnComplete();
    co_await closed;
}

Platform::Async::Task<> FacebookController::LogInWithPermissions(Platform::Async::CancellationToken ct) {
    return facebookPlatformSpecificImplementation->LogIn(
        std::vector<std::string>(PERMISSIONS.begin(), PERMISSIONS.end()), std::move(ct));
}

Platform::Async::Task<bool> FacebookController::PrepareSessionChange(Platform::Async::CancellationToken ct) {
    const auto network = networkAggregate->HasNetworkConnection();
    if (!co_await network) {
        const auto failure = ShowConnectionFailure(ct);
        co_await failure;
        co_return false;
    }
    // The callers change the log-in only after this method returns true, so the sync still runs
    // under the old one. Moving it behind the change would sync after the account may have
    // switched.
    const auto sync = gameSaveController->SyncWithServerAndHandleConflicts(ct, true);
    co_await sync;
    const auto activate = EnsureInitAndActivateAppAsync(ct);
    co_await activate;
    co_return true;
}

Platform::Async::Task<> FacebookController::LogIn(Platform::Async::CancellationToken ct) {
    if (IsLoggedIn()) {
        co_return;
    }
    // The scope lives in the coroutine's frame, so it spans every wait below, the post-login steps
    // included, and ends on each way out. It comes after the check above so that a player who is
    // already logged in causes no block.
    const UIBlock::UIBlockScope block(uiBlockController->SetState(UIBlock::UIBlockState::Overlay, "LogIn"));
    const auto prepared = PrepareSessionChange(ct);
    if (!co_await prepared) {
        co_return;
    }
    const auto login = LogInWithPermissions(ct);
    co_await login;
    // The log-in task carries no result, so the SDK's state is the only sign of success. Without a
    // log-in the server session is left alone and no handler runs.
    if (!IsLoggedIn()) {
        const auto failure = ShowConnectionFailure(ct);
        co_await failure;
        co_return;
    }
    // Runs before the handlers, so that their steps start after the game-server login and a
    // possible change of user have been dealt with.
    const auto reauthenticate = gameSaveController->ReAuthenticateAndHandleChangedUser(ct);
    co_await reauthenticate;
    // A copy: a handler may register or unregister handlers while it runs.
    const std::vector<std::weak_ptr<IFacebookPostLoginHandler>> handlers = postLoginHandlers;
    for (const auto& registered : handlers) {
        // The lock keeps the handler alive through its awaited step. Handlers run one after
        // another in the order of registration, and those already destroyed are skipped.
        const auto handler = registered.lock();
        if (!handler) {
            continue;
        }
        const auto step = handler->OnPostLoginFlow(ct);
        co_await step;
    }
}

Platform::Async::Task<> FacebookController::LogOut(Platform::Async::CancellationToken ct) {
    if (!IsLoggedIn()) {
        co_return;
    }
    const UIBlock::UIBlockScope block(uiBlockController->SetState(UIBlock::UIBlockState::Overlay, "LogOut"));
    const auto prepared = PrepareSessionChange(ct);
    if (!co_await prepared) {
        co_return;
    }
    // Must come after the sync and before the new authentication, which should find the SDK
    // without a log-in so that DetermineStatus reports NotApplicable.
    sdk_->LogOut();
    const auto reauthenticate = gameSaveController->ReAuthenticateAndHandleChangedUser(ct);
    co_await reauthenticate;
}

Platform::Async::Task<std::vector<std::string>> FacebookController::GetFriendIDs(
    Platform::Async::CancellationToken ct) {
    return facebookPlatformSpecificImplementation->GetFriendIDs(std::move(ct));
}

Platform::Async::Task<Tarnwick::Common::Option<Platform::Ui::SpritePtr>> FacebookController::GetFriendPicture(
    std::string friendID, Platform::Async::CancellationToken ct) {
    Platform::Async::TaskCompletionSource<Tarnwick::Common::Option<Platform::Ui::SpritePtr>> source;
    // For the friend "42" the request begins with "42/picture?type=square". A result without a
    // texture gives an empty option, not an error.
    sdk_->GraphGet(friendID + PictureQuery, [source, friendID](const GraphResult& result) {
        if (!result.texture) {
            source.TrySetResult({});
            return;
        }
        source.TrySetResult(Platform::Ui::Sprite::FromTexture(result.texture, friendID + "/picture",
                                                              Platform::Engine::Rect(0, 0, 1, 1)));
    });
    // Either the SDK's answer or the cancellation completes the source. Both use the Try form, so
    // whichever comes second has no effect.
    return AwaitSdkAnswer(std::move(source), std::move(ct));
}

void FacebookController::RegisterPostLoginHandler(std::shared_ptr<IFacebookPostLoginHandler> handler) {
    postLoginHandlers.push_back(std::move(handler));
}

// Finds the entry by comparing the locked pointers and removes the first match only, so a handler
// registered twice must be unregistered twice. An unknown handler changes nothing.
void FacebookController::UnRegisterPostLoginHandler(
    const std::shared_ptr<IFacebookPostLoginHandler>& handler) {
    const auto found =
        std::find_if(postLoginHandlers.begin(), postLoginHandlers.end(),
                     [&handler](const auto& registered) { return registered.lock() == handler; });
    if (found != postLoginHandlers.end()) {
        postLoginHandlers.erase(found);
    }
}

Platform::Async::Task<OnlinePlay::AuthenticatorStatus> FacebookController::DetermineStatus(
    Platform::Async::CancellationToken ct) {
    // The log-in state is read only after the start has finished, because a log-in kept by the SDK
    // may not be known before that.
    const auto init = InitAsync(ct);
    co_await init;
    // Without a log-in there is no token to refresh and the answer is NotApplicable either way; skipping the
    // SDK's round trip lets the device login go on at once (also during the last save at quit).
    if (!IsLoggedIn()) {
        co_return OnlinePlay::AuthenticatorStatus::NotApplicable;
    }
    Platform::Async::TaskCompletionSource<> refreshed;
    sdk_->RefreshCurrentAccessToken([refreshed](const std::string&) { refreshed.TrySetResult(); });
    const auto refresh = AwaitSdkAnswer(std::move(refreshed), ct);
    co_await refresh;
    // Both are read again, as the refresh may have changed them during the wait. While a link is
    // running the answer is NotApplicable, so a status query made by the session check inside
    // AuthenticateInternal is not sent back into this login.
    if (IsLoggedIn() && TokenStringForAuthentication().HasValue()) {
        co_return isLinkingInProgress ? OnlinePlay::AuthenticatorStatus::NotApplicable
                                      : OnlinePlay::AuthenticatorStatus::ReadyToAuthenticate;
    }
    co_return OnlinePlay::AuthenticatorStatus::NotApplicable;
}

// Makes at most two attempts. The first uses the token at hand; if it yields no session, the
// player is asked to log in and the new token is tried once. An empty option means that this login
// could not provide a session.
Platform::Async::Task<FacebookController::SessionOption> FacebookController::Authenticate(
    std::shared_ptr<Platform::Services::GameServer::IClient> client, Platform::Async::CancellationToken ct) {
    const auto first = AuthenticateInternal(client, ct);
    const SessionOption session = co_await first;
    if (session.HasValue()) {
        co_return session;
    }
    const auto login = LogInWithPermissions(ct);
    co_await login;
    if (!IsLoggedIn()) {
        co_return SessionOption();
    }
    const auto second = AuthenticateInternal(client, ct);
    SessionOption again = co_await second;
    if (!again.HasValue()) {
        // The next status reads NotApplicable, so the device login applies.
        sdk_->LogOut();
    }
    co_return again;
}

Platform::Async::Task<FacebookController::SessionOption> FacebookController::AuthenticateInternal(
    std::shared_ptr<Platform::Services::GameServer::IClient> client, Platform::Async::CancellationToken ct) {
    std::string token;
    for (const auto& value : TokenStringForAuthentication()) {
        token = value;
    }
    // No usable token, so the server is not asked. In Authenticate this leads straight to the
    // log-in dialog on the first attempt.
    if (token.empty()) {
        co_return SessionOption();
    }
    // C++ does not allow co_await inside a catch handler, so the handler only notes the refusal
    // and the linking happens after it.
    bool refused = false;
    try {
        const auto direct = client->AuthenticateFacebookAsync(token, std::nullopt, false, true, {}, ct);
        std::shared_ptr<Platform::Services::GameServer::ISession> session = co_await direct;
        co_return SessionOption(std::move(session));
    } catch (const ApiResponseException&) {
        // No account carries this identity yet: link it to the current one.
        refused = true;
    }
    if (!refused) {
        co_return SessionOption();
    }
    // Raised before VerifySession, because that call may ask for this login's status. It drops on
    // every exit from here on, exceptions included.
    const LinkingFlag linking(isLinkingInProgress);
    try {
        const auto service = onlinePlayService.lock();
        if (!service) {
            co_return SessionOption();
        }
        const auto verify = service->VerifySession(ct);
        const SessionOption current = co_await verify;
        std::shared_ptr<Platform::Services::GameServer::ISession> session;
        // Takes the session out of the option. Linking needs an existing one to attach the
        // identity to; without it the attempt ends empty.
        for (const auto& value : current) {
            session = value;
        }
        if (!session) {
            co_return SessionOption();
        }
        const auto link = client->LinkFacebookAsync(*session, token, true, ct);
        co_await link;
        // Linking creates no new session: the verified one is returned and now carries the social
        // identity.
        co_return SessionOption(std::move(session));
    } catch (const ApiResponseException& e) {
        // A refused link is logged and ends as an empty option, which lets Authenticate go on to
        // its next step. Exceptions of other types pass through to the caller.
        TWDebug::LogException(e);
    }
    co_return SessionOption();
}

}  // namespace Tarnwick::Quillmoor::Facebook
