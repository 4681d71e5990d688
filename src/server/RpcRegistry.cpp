#include "server/RpcRegistry.h"

#include <stdexcept>

namespace Quillmoor::Server {

void RpcRegistry::Register(const std::string& id, RpcFunction function) {
    if (!functions_.emplace(id, std::move(function)).second) {
        throw std::logic_error("remote procedure registered twice: " + id);
    }
}

const RpcFunction* RpcRegistry::Find(const std::string& id) const {
    const auto found = functions_.find(id);
    return found == functions_.end() ? nullptr : &found->second;
}

}  // namespace Quillmoor::Server
