/*
 * Keeps remote procedures in a map by id and gives their payloads one common reading as an object.
 */
#include "server/RpcRegistry.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Quillmoor::Server {

void RpcRegistry::Register(const std::string& id, RpcFunction function) {
    // emplace leaves the first function in place when the id is taken.
    if (!functions_.emplace(id, std::move(function)).second) {
        throw std::logic_error("remote procedure registered twice: " + id);
    }
}

ApiResult<const nlohmann::json*> PayloadObject(const nlohmann::json& payload) {
    // Static, so the pointer returned for a null payload stays valid after the call; the other
    // pointer lives as long as the caller's payload.
    static const nlohmann::json empty = nlohmann::json::object();
    if (payload.is_null()) {
        return &empty;
    }
    if (!payload.is_object()) {
        return Errors::InvalidArgument("Payload must be a JSON object.");
    }
    return &payload;
}

const RpcFunction* RpcRegistry::Find(const std::string& id) const {
    const auto found = functions_.find(id);
    // Null for an unknown id, so callers must test the result.
    return found == functions_.end() ? nullptr : &found->second;
}

}  // namespace Quillmoor::Server
