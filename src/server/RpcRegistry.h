#pragma once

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
};

// Takes the payload text (none when the client sent none) and answers the payload text.
using RpcFunction =
    std::function<ApiResult<std::string>(const RpcContext&, const std::optional<std::string>&)>;

// The remote procedures by id. Filled before the server takes requests.
class RpcRegistry {
public:
    void Register(const std::string& id, RpcFunction function);
    [[nodiscard]] const RpcFunction* Find(const std::string& id) const;

private:
    std::map<std::string, RpcFunction> functions_;
};

}  // namespace Quillmoor::Server
