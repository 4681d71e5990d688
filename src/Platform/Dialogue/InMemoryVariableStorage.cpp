/*
 * A lookup tells a name never set, which gives nothing, from a variable holding a null value.
 */
#include "Platform/Dialogue/InMemoryVariableStorage.h"

namespace Platform::Dialogue {

std::optional<Value> InMemoryVariableStorage::TryGetValue(const std::string& name) const {
    const auto found = variables_.find(name);
    if (found == variables_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace Platform::Dialogue
