#pragma once

#include <string>

namespace Platform::Services::GameServer {

// The answer of a remote procedure call.
struct ApiRpc {
    std::string Id;
    // JSON text as the procedure returned it; may be empty.
    std::string Payload;
};
using IApiRpc = ApiRpc;

}  // namespace Platform::Services::GameServer
