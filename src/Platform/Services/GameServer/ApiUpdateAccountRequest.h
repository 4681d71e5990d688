#pragma once

#include <optional>
#include <string>

namespace Platform::Services::GameServer {

// The account members to change; those left unset are not sent and stay as they are.
struct ApiUpdateAccountRequest {
    std::optional<std::string> Username{};
    std::optional<std::string> DisplayName{};
    std::optional<std::string> AvatarUrl{};
    std::optional<std::string> LangTag{};
    std::optional<std::string> Location{};
    std::optional<std::string> Timezone{};
};

}  // namespace Platform::Services::GameServer
