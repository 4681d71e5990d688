#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/TimeSpan.h"

namespace Platform::Services::GameServer {

class ILogger;

// Where the client finds its server and how long it waits.
struct ClientOptions {
    std::string Scheme = "http";
    std::string Host = "127.0.0.1";
    int Port = 7350;
    // Sent with the logins (HTTP Basic, empty password). A setting, never logged.
    std::string ServerKey;
    TimeSpan Timeout = TimeSpan::FromSeconds(15);
    // Null: nothing is logged.
    std::shared_ptr<ILogger> Logger;

    // "scheme://host[:port]" as given with --server; the port defaults to the scheme's. None when unreadable.
    static std::optional<ClientOptions> FromUrl(std::string_view url);
    [[nodiscard]] std::string BaseUrl() const;
};

}  // namespace Platform::Services::GameServer
