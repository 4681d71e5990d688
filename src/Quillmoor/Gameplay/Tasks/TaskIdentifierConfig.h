#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// A task id inside an event's configuration: a task the event starts, or one whose card it overrides.
struct TaskIdentifierConfig {
    std::string Identifier;

    static const Platform::Json::ClassContract<TaskIdentifierConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
