/*
 * Chooses between the embedded and the HTTP game-server client by what the cloud details say.
 */
#include "Quillmoor/OnlinePlay/GameServerClientFactory.h"

#include "Platform/Services/GameServer/Client.h"
#include "Quillmoor/OnlinePlay/OnlinePlayCloudDetailsAggregate.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

std::shared_ptr<Platform::Services::GameServer::IClient> GameServerClientFactory::Create(
    const OnlinePlayCloudDetailsAggregate& details,
    const Platform::Services::GameServer::ClientOptions& options) {
    using Platform::Services::GameServer::Client;
    // The details settle only the kind of client; whatever the HTTP client needs must already be
    // in the options.
    return details.UsesEmbeddedServer() ? Client::CreateEmbedded(options) : Client::CreateHttp(options);
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
