#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// How one chain is presented: whether it builds a character's house or moves the character in, and whose
// house rewards it.
struct TaskChainSetting {
    // The chain's name, compared exactly.
    std::string TaskType;
    bool HouseBuildChain = false;
    bool HouseWarmingChain = false;
    std::string CharacterName;

    static const Platform::Json::ClassContract<TaskChainSetting>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
