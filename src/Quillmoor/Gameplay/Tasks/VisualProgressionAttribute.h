#pragma once

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Tasks/TaskAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Marks a task whose completion fills in a piece of the renovation picture.
class VisualProgressionAttribute final : public TaskAttribute {
public:
    static const Platform::Json::ClassContract<VisualProgressionAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
