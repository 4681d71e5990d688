#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The task chains (a build resource): an empty record until its feature lands; rows read into it keep
// nothing.
class TaskChainConfig final {
public:
    static const Platform::Json::ClassContract<TaskChainConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
