#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/OnlinePlay/IGameServerClientFactory.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The embedded server unless an address was given, then HTTP(S) to it, gzipped both ways.
class GameServerClientFactory final : public IGameServerClientFactory {
public:
    using Interfaces = Platform::Di::Interfaces<IGameServerClientFactory>;

    [[nodiscard]] std::shared_ptr<Platform::Services::GameServer::IClient> Create(
        const OnlinePlayCloudDetailsAggregate& details,
        const Platform::Services::GameServer::ClientOptions& options) override;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
