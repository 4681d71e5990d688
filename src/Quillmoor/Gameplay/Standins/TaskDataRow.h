#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// A row of the task table: an empty record until its feature lands; rows read into it keep nothing.
class TaskDataRow final {
public:
    static const Platform::Json::ClassContract<TaskDataRow>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
