#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

// An extra resource reward of a task: a resource code and its amount.
struct ResourceReward {
    std::string Id;
    int32_t Value = 0;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
