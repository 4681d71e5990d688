#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "server/ServerSettings.h"

namespace Quillmoor::Server {
class GameServerCore;
}

namespace Platform::Services::GameServer {

class InProcessTransport;

// The game-server stand-in that runs inside the game for offline play. It opens on the first request, on a
// worker, with the settings given here; without any, in the application's data folder with the settings of
// its content folder.
class EmbeddedGameServer {
public:
    EmbeddedGameServer() = delete;

    // Before the first request: where the server keeps its data, its content and key, and an optional seed
    // file.
    static void Configure(Quillmoor::Server::ServerSettings settings,
                          std::optional<std::filesystem::path> seedFile = std::nullopt);
    // Settings from the content folder's online-play.json and the environment (see ServerSettings).
    static void Configure(const std::filesystem::path& dataDirectory,
                          const std::filesystem::path& contentDirectory,
                          std::optional<std::filesystem::path> seedFile = std::nullopt);

    // The one transport every embedded client shares. Main thread.
    static std::shared_ptr<InProcessTransport> Transport();

    // The server once a request has opened it, for what an operator does on it (script commands); null
    // before. It serves requests from the transport's worker meanwhile: call it off the main thread.
    static std::shared_ptr<Quillmoor::Server::GameServerCore> OpenedCore();

    // Forgets the server and its settings (tests).
    static void Reset();
};

}  // namespace Platform::Services::GameServer
