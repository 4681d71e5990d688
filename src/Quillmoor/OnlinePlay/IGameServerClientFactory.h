#pragma once

#include <memory>

namespace Platform::Services::GameServer {
class IClient;
struct ClientOptions;
}  // namespace Platform::Services::GameServer

namespace Tarnwick::Quillmoor::OnlinePlay {

class OnlinePlayCloudDetailsAggregate;

// Makes the game-server client for the active environment.
class IGameServerClientFactory {
public:
    virtual ~IGameServerClientFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<Platform::Services::GameServer::IClient> Create(
        const OnlinePlayCloudDetailsAggregate& details,
        const Platform::Services::GameServer::ClientOptions& options) = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
