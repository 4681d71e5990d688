#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/OnlinePlay/AuthenticationResult.h"

namespace Platform::Services::GameServer {
class ISession;
}

namespace Tarnwick::Quillmoor::OnlinePlay {

class IOnlinePlayAuthenticator;

// The game-server connection: the client, the session kept on the device and the logins.
class IOnlinePlayService {
public:
    using SessionPtr = std::shared_ptr<Platform::Services::GameServer::ISession>;

    virtual ~IOnlinePlayService() = default;

    // Builds the client, restores and renews the stored session, and waits behind the connection-failure
    // screen until a session exists. Concurrent callers share one connection.
    virtual Platform::Async::Task<SessionPtr> Connect(Platform::Async::CancellationToken ct) = 0;
    // The current session while it is valid for more than 10 seconds; otherwise logs in first. None when
    // the login failed.
    virtual Platform::Async::Task<Tarnwick::Common::Option<SessionPtr>> VerifySession(
        Platform::Async::CancellationToken ct) = 0;
    // Logs in now, through the first ready preferred authenticator, else with the device's identifier.
    virtual Platform::Async::Task<AuthenticationResult> Authenticate(
        Platform::Async::CancellationToken ct) = 0;
    // Appended to the preferred authenticators, tried in registration order.
    virtual void RegisterPreferredAuthenticator(std::shared_ptr<IOnlinePlayAuthenticator> authenticator) = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
