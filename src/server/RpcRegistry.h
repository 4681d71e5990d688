#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "server/ApiError.h"

namespace Quillmoor::Server {

// Who calls a remote procedure, from their verified session.
struct RpcContext {
    std::string UserId;
    std::string Username;
    std::map<std::string, std::string> Vars;
    // The same for every token of one login, renewed or refreshed.
    std::string SessionId;
};

// Takes the payload, parsed before the server's lock is taken: null when the client sent none, discarded when
// it is not JSON. Answers the payload text. Runs under the lock, inside the store's transaction.
using RpcFunction = std::function<ApiResult<std::string>(const RpcContext&, const nlohmann::json& payload)>;

// A payload as a JSON object (not copied: procedures run under the server's lock); none reads as an empty
// object, anything else is refused.
ApiResult<const nlohmann::json*> PayloadObject(const nlohmann::json& payload);

// The remote procedures by id. Filled before the server takes requests.
class RpcRegistry {
public:
    void Register(const std::string& id, RpcFunction function);
    [[nodiscard]] const RpcFunction* Find(const std::string& id) const;

private:
    std::map<std::string, RpcFunction> functions_;
};

}  // namespace Quillmoor::Server
