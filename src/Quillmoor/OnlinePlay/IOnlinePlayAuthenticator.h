#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/OnlinePlay/AuthenticatorStatus.h"

namespace Platform::Services::GameServer {
class IClient;
class ISession;
}  // namespace Platform::Services::GameServer

namespace Tarnwick::Quillmoor::OnlinePlay {

// A preferred way to log in (the social network), tried before the device login. While it is busy itself
// (for instance linking an account through VerifySession) it must answer NotApplicable.
class IOnlinePlayAuthenticator {
public:
    virtual ~IOnlinePlayAuthenticator() = default;

    // Reported to analytics as the login method.
    [[nodiscard]] virtual std::string Name() const = 0;
    virtual Platform::Async::Task<AuthenticatorStatus> DetermineStatus(
        Platform::Async::CancellationToken ct) = 0;
    // None when the login failed; may throw.
    virtual Platform::Async::Task<
        Tarnwick::Common::Option<std::shared_ptr<Platform::Services::GameServer::ISession>>>
    Authenticate(std::shared_ptr<Platform::Services::GameServer::IClient> client,
                 Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
