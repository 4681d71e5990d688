#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// A chain's name inside an event's configuration: a chain that belongs to the event.
struct TaskChainIdentifierConfig {
    std::string Identifier;

    static const Platform::Json::ClassContract<TaskChainIdentifierConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
