/*
 * Connects to the game server and keeps a usable session in the shared model. Connect starts
 * RunConnect, which creates the client, restores and renews a stored token, then repeats
 * VerifySession until there is a session, showing the connection-failure screen between tries.
 * VerifySession falls back to Authenticate, which asks the registered authenticators first and the
 * device login last. The steps pass client and session to each other through the model, so the
 * client has to be set before the other steps can do anything.
 */
#include "Quillmoor/OnlinePlay/OnlinePlayService.h"

#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/InvalidOperationException.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/DeviceInfo.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/GameServer/ApiResponseException.h"
#include "Platform/Services/GameServer/ClientOptions.h"
#include "Platform/Services/GameServer/IClient.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Platform/Services/GameServer/ServerUnavailableException.h"
#include "Platform/Services/GameServer/Session.h"
#include "Quillmoor/Diagnostics/CrashlyticsInfoProvider.h"
#include "Quillmoor/Firebase/FirebaseClientModel.h"
#include "Quillmoor/OnlinePlay/IGameServerClientFactory.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayAnalyticsController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayAuthenticator.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/OnlinePlayCloudDetailsAggregate.h"
#include "Quillmoor/OnlinePlay/RenewAccessTokenResponse.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIHandle.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

namespace GameServer = Platform::Services::GameServer;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Tarnwick::Common::Option;

namespace {

// The name sent to analytics when no registered authenticator took the login.
constexpr const char* kDeviceLoginMethod = "Device";
constexpr const char* kRenewAccessTokenRpc = "renew-access-token";

// The server refused the token itself (its signature or expiry), not the call.
bool IsRefusedToken(const GameServer::ApiResponseException& error) {
    // Both codes have to match; gRPC status 16 is UNAUTHENTICATED. A 401 with another gRPC status
    // therefore leaves the session in place.
    return error.StatusCode() == 401 && error.GrpcStatusCode() == 16;
}

}  // namespace

OnlinePlayService::OnlinePlayService(
    std::shared_ptr<IOnlinePlayModel> model,
    std::shared_ptr<OnlinePlayCloudDetailsAggregate> detailsAggregate,
    std::shared_ptr<FirebaseClientModel> firebaseClientModel,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<GameServer::ILogger> logger,
    std::shared_ptr<IOnlinePlayAnalyticsController> onlinePlayAnalyticsController,
    std::shared_ptr<Diagnostics::CrashlyticsInfoProvider> crashlyticsInfoProvider,
    std::shared_ptr<IGameServerClientFactory> clientFactory)
    : model_(std::move(model)),
      detailsAggregate_(std::move(detailsAggregate)),
      firebaseClientModel_(std::move(firebaseClientModel)),
      uiRootController_(std::move(uiRootController)),
      logger_(std::move(logger)),
      onlinePlayAnalyticsController_(std::move(onlinePlayAnalyticsController)),
      crashlyticsInfoProvider_(std::move(crashlyticsInfoProvider)),
      clientFactory_(std::move(clientFactory)) {}

// Calls made while a connection is in flight get the same task, and their own token is not used.
// After that run has ended, in success or failure, the next call starts a new one with a new
// client.
Task<IOnlinePlayService::SessionPtr> OnlinePlayService::Connect(CancellationToken ct) {
    if (connectTCS_) {
        return connectTCS_->GetTask();
    }
    TaskCompletionSource<SessionPtr> connection;
    // Set before RunConnect is called, because RunConnect clears this field when it ends. The
    // other handle goes along as an argument, so the waiting callers can still be answered after
    // the field is cleared.
    connectTCS_ = connection;
    return RunConnect(std::move(connection), std::move(ct));
}

Task<IOnlinePlayService::SessionPtr> OnlinePlayService::RunConnect(
    TaskCompletionSource<SessionPtr> connection, CancellationToken ct) {
    // Whoever started the connection can cancel it for every caller waiting on it.
    Platform::Subscription registration = ct.Register([this] {
        // Cancelling answers the waiting callers at once; the run itself goes on until a step it
        // awaits reacts to the token.
        if (connectTCS_) {
            connectTCS_->TrySetCanceled();
        }
    });
    std::exception_ptr failure;
    try {
        GameServer::ClientOptions options;
        options.Scheme = detailsAggregate_->GetScheme();
        options.Host = detailsAggregate_->GetHostAddress();
        options.Port = detailsAggregate_->GetPort();
        options.ServerKey = detailsAggregate_->GetKey();
        options.Timeout = Platform::TimeSpan::FromSeconds(TimeoutSeconds);
        options.Logger = logger_;
        // Must come before the renewal and the login, since both take the client from the model
        // and give up without one.
        model_->SetClient(clientFactory_->Create(*detailsAggregate_, options));

        // The restored session goes into the model first because the renewal call is made with it.
        // If the renewal fails for a reason other than a refused token, the restored session stays
        // and VerifySession judges it by its expiry.
        if (const auto storedToken = model_->ReadStoredSessionToken(); storedToken.HasValue()) {
            model_->SetSession(storedToken.Match(
                [](const std::string& token) -> SessionPtr { return GameServer::Session::Restore(token); },
                []() -> SessionPtr { return nullptr; }));
            co_await RenewCurrentSessionToken(ct);
        }

        // There is no limit on the tries: a round without a session waits for the failure screen
        // to complete and starts again. Only a session or an exception ends the loop.
        while (true) {
            const auto verified = co_await VerifySession(ct);
            if (verified.HasValue()) {
                // Not awaited, so a slow or failed write does not hold up the connection.
                Platform::Async::Forget(WriteFIS());
                const SessionPtr session = model_->Session().GetOrElse(nullptr);
                if (!session) {
                    throw Tarnwick::Common::InvalidOperationException(
                        "Session was null when authenticating. This should never happen!");
                }
                // The order matters. Disposing the registration first keeps a late cancel from
                // touching a finished connection, and clearing connectTCS_ before the result is
                // set lets a caller that resumes and calls Connect again start a new run instead
                // of joining this one.
                registration.Dispose();
                connectTCS_.reset();
                connection.TrySetResult(session);
                co_return session;
            }
            const auto handle = General::UI::ConnectionFailureUIRoot::Show(*uiRootController_, ct);
            co_await handle->OnComplete();
        }
    } catch (...) {
        // Kept so that the cleanup below runs outside the handler and both the waiting callers and
        // the starter receive the same exception.
        failure = std::current_exception();
    }
    registration.Dispose();
    connectTCS_.reset();
    // Has no effect if the cancel callback has already completed the task, hence the Try form.
    connection.TrySetException(failure);
    std::rethrow_exception(failure);
}

// Exchanges the current session for one with a fresh token. Errors from the call are not passed on
// to RunConnect; the outcome shows only in the session the model holds afterwards.
Task<> OnlinePlayService::RenewCurrentSessionToken(CancellationToken ct) {
    const auto client = model_->Client().GetOrElse(nullptr);
    const auto session = model_->Session().GetOrElse(nullptr);
    if (!client || !session) {
        co_return;
    }
    try {
        const GameServer::ApiRpc answer = co_await client->RpcAsync(*session, kRenewAccessTokenRpc);
        // Checked before the answer is used, so that a cancelled connection does not store a new
        // token.
        ct.ThrowIfCancellationRequested();
        auto response = Platform::Json::FromJson<RenewAccessTokenResponse>(answer.Payload);
        // The throw is caught by the last handler below, which logs it and leaves the restored
        // session in use.
        if (!response) {
            throw std::runtime_error("The renewed access token could not be read: " +
                                     response.Error().ToString());
        }
        // An answer without a token changes nothing.
        response->AccessToken().MatchSome(
            [this](const std::string& token) { model_->SetSession(GameServer::Session::Restore(token)); });
    } catch (const GameServer::ServerUnavailableException&) {
        // The embedded server said so once; the restored session is used as it is.
    } catch (const GameServer::ApiResponseException& error) {
        TWDebug::LogException(error);
        // A token the server refuses would fail every call until it expires: log in again instead.
        if (IsRefusedToken(error)) {
            // Clearing the session also deletes the stored token, so VerifySession finds no
            // session and logs in.
            model_->SetSession({});
        }
    } catch (...) {
        TWDebug::LogException(std::current_exception());
    }
}

// Returns the current session if it lasts long enough, and otherwise logs in. The login result is
// dropped because the model already tells it: a failed login leaves no session there, which
// RunConnect takes as the sign to show the failure screen.
Task<Option<IOnlinePlayService::SessionPtr>> OnlinePlayService::VerifySession(CancellationToken ct) {
    const SessionPtr session = model_->Session().GetOrElse(nullptr);
    // The expiry is tested against a moment 10 seconds ahead. At 12:00:00 the horizon is 12:00:10,
    // so a session ending at 12:00:05 leads to a login and one ending at 12:00:30 is used.
    const auto horizon =
        Platform::DeviceClock::Get().UtcNow() + Platform::TimeSpan::FromSeconds(SessionValiditySeconds);
    if (session && !session->HasExpired(horizon)) {
        co_return session;
    }
    (void)co_await Authenticate(ct);
    co_return model_->Session();
}

Task<AuthenticationResult> OnlinePlayService::Authenticate(CancellationToken ct) {
    // Read before the login, because SetSession replaces the session it comes from.
    const std::string previousUserId = model_->Session().Match(
        [](const SessionPtr& session) { return session->UserId(); }, [] { return std::string(); });
    try {
        const auto client = model_->Client().GetOrElse(nullptr);
        if (!client) {
            TWDebug::LogWarning("Could not authenticate: No valid client available.");
        } else {
            // A copy: an authenticator may register another while it is asked.
            const auto authenticators = preferredAuthenticators_;
            for (const auto& authenticator : authenticators) {
                const AuthenticatorStatus status = co_await authenticator->DetermineStatus(ct);
                // The first authenticator with another status takes the login. If it then returns
                // no session or throws, neither the later ones nor the device login are tried, and
                // the result is Failed.
                if (status == AuthenticatorStatus::NotApplicable) {
                    continue;
                }
                const auto session = co_await authenticator->Authenticate(client, ct);
                model_->SetSession(session);
                session.MatchSome([&](const SessionPtr& value) { OnLoggedIn(authenticator->Name(), value); });
                co_return CheckForChangedUserAfterAuthentication(previousUserId);
            }
            // Reached only when no registered authenticator applied.
            const SessionPtr session = co_await client->AuthenticateDeviceAsync(
                Platform::Engine::DeviceInfo::DeviceUniqueIdentifier(), std::nullopt, true, {}, ct);
            model_->SetSession(session);
            if (session) {
                OnLoggedIn(kDeviceLoginMethod, session);
            }
            co_return CheckForChangedUserAfterAuthentication(previousUserId);
        }
    } catch (const GameServer::ServerUnavailableException&) {
        // The embedded server said so once; the caller shows the connection failure.
    } catch (...) {
        TWDebug::LogException(std::current_exception());
    }
    // Reached without a client or after an exception. The session and its stored token are
    // dropped, so that no caller goes on with a session from before the failed login.
    model_->SetSession({});
    co_return AuthenticationResult::Failed;
}

// The session must not be null, since its user name is read here. Restored and renewed sessions do
// not pass through this method, so analytics counts real logins only.
void OnlinePlayService::OnLoggedIn(const std::string& loginMethod, const SessionPtr& session) {
    onlinePlayAnalyticsController_->SendOnlinePlayLogin(loginMethod);
    crashlyticsInfoProvider_->SetUserId(session->Username());
}

AuthenticationResult OnlinePlayService::CheckForChangedUserAfterAuthentication(
    const std::string& previousUserId) const {
    const SessionPtr session = model_->Session().GetOrElse(nullptr);
    if (!session) {
        return AuthenticationResult::Failed;
    }
    // Without an earlier session previousUserId is empty, so a first login gives UserChanged: ""
    // against "u1" differs, while "u1" against "u1" is Success.
    return session->UserId() == previousUserId ? AuthenticationResult::Success
                                               : AuthenticationResult::UserChanged;
}

void OnlinePlayService::RegisterPreferredAuthenticator(
    std::shared_ptr<IOnlinePlayAuthenticator> authenticator) {
    // Refused here because Authenticate calls each entry without a null check.
    if (!authenticator) {
        throw std::invalid_argument("RegisterPreferredAuthenticator: null authenticator");
    }
    // The order of registration is the order of asking. An entry added while a login is running is
    // first asked at the next one, as that login works on a copy.
    preferredAuthenticators_.push_back(std::move(authenticator));
}

// Stores the Firebase token id for the session's user as JSON text, such as {"FIS":"abc"}. Without
// a client or a session it does nothing.
Task<> OnlinePlayService::WriteFIS() {
    const auto client = model_->Client().GetOrElse(nullptr);
    const auto session = model_->Session().GetOrElse(nullptr);
    if (!client || !session) {
        co_return;
    }
    const Platform::Json::JsonValue value = {{"FIS", firebaseClientModel_->FISAuthenticationTokenId()}};
    std::vector<GameServer::ApiWriteStorageObject> objects{GameServer::ApiWriteStorageObject{
        "Services", "Firebase", Platform::Json::Dump(value), std::nullopt, 1, std::nullopt}};
    try {
        (void)co_await client->WriteStorageObjectsAsync(*session, std::move(objects));
    } catch (const GameServer::ServerUnavailableException&) {
        // Written again at the next connection.
    }
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
