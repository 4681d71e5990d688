#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"

namespace Platform::Services::GameServer {
class IClient;
class ISession;
}  // namespace Platform::Services::GameServer

namespace Tarnwick::Quillmoor::OnlinePlay {

// The current game-server client and session, for every feature that calls the server.
class IOnlinePlayModel {
public:
    using ClientOption = Tarnwick::Common::Option<std::shared_ptr<Platform::Services::GameServer::IClient>>;
    using SessionOption = Tarnwick::Common::Option<std::shared_ptr<Platform::Services::GameServer::ISession>>;

    virtual ~IOnlinePlayModel() = default;

    [[nodiscard]] virtual ClientOption Client() const = 0;
    virtual void SetClient(ClientOption client) = 0;
    [[nodiscard]] virtual SessionOption Session() const = 0;
    // Also keeps the session's token on the device for the next start; none forgets it there.
    virtual void SetSession(SessionOption session) = 0;
    // The token kept on the device by the last session set; none when absent or blank.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> ReadStoredSessionToken() const = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
