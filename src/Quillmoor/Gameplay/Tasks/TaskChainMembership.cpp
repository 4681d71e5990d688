/*
 * Splits a task id into chain name and level by prefix, without consulting the task settings.
 */
#include "Quillmoor/Gameplay/Tasks/TaskChainMembership.h"

#include <algorithm>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

bool TaskChainMembership::BelongsTo(std::string_view taskId, std::string_view chain) {
    // The id must be longer than the chain: all_of accepts an empty level, so "Tilda" would
    // otherwise belong to "Tilda".
    if (chain.empty() || taskId.size() <= chain.size() || !taskId.starts_with(chain)) {
        return false;
    }
    const std::string_view level = taskId.substr(chain.size());
    return std::all_of(level.begin(), level.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
