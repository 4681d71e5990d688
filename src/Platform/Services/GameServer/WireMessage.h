#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Services::GameServer {

using WireHeaders = std::vector<std::pair<std::string, std::string>>;

// One HTTP request of the game-server API, before any transport encoding.
struct WireRequest {
    std::string Method;
    // Path and query, percent-encoded: "/v2/user?ids=...".
    std::string Target;
    WireHeaders Headers;
    std::string Body;
};

// The answer, whatever its status; the body already decoded.
struct WireResponse {
    int StatusCode = 0;
    WireHeaders Headers;
    std::string Body;
};

// Header names compare without regard to case.
bool SameHeaderName(std::string_view a, std::string_view b);

// The first header of that name, compared without regard to case; empty when there is none.
std::string_view FindHeader(const WireHeaders& headers, std::string_view name);

}  // namespace Platform::Services::GameServer
