#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

// An extra resource reward of a task: a resource code and its amount.
struct ResourceReward {
    std::string Id;
    int32_t Value = 0;

    // Keys "Id" and "Value".
    static const Platform::Json::ClassContract<ResourceReward>& JsonContract();

    friend bool operator==(const ResourceReward&, const ResourceReward&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
