#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/Expected.h"

namespace Quillmoor::Server {

class IServerClock;

// What the game server needs to start. The key and the secret are settings, never built in, never logged.
struct ServerSettings {
    std::filesystem::path DataDirectory;
    // Holds game-config.json and server/profanities.txt.
    std::filesystem::path ContentDirectory;
    // Clients authenticate with it (HTTP Basic, empty password).
    std::string ServerKey;
    // Signs session tokens; empty: one is generated once and kept in the database.
    std::string TokenSecret;
    int64_t AccessTokenLifetimeSeconds = 7200;
    int64_t RefreshTokenLifetimeSeconds = 604800;
    // Null: the system clock.
    std::shared_ptr<const IServerClock> Clock;
    // Receives one line per notable event; null: silent.
    std::function<void(std::string_view)> Log;

    static constexpr std::string_view ServerKeyVariable = "QUILLMOOR_SERVER_KEY";
    static constexpr std::string_view TokenSecretVariable = "QUILLMOOR_TOKEN_SECRET";

    // The server key from QUILLMOOR_SERVER_KEY, else "Production"."Key" of online-play.json in the content
    // folder; the token secret from QUILLMOOR_TOKEN_SECRET when set.
    static Expected<ServerSettings, std::string> FromContent(const std::filesystem::path& dataDirectory,
                                                             const std::filesystem::path& contentDirectory);

    // "Production"."Key" of an online-play.json document.
    static Expected<std::string, std::string> ReadServerKey(const std::filesystem::path& onlinePlayFile);
};

}  // namespace Quillmoor::Server
