#pragma once

#include <vector>

#include "Quillmoor/Gameplay/Standins/TaskDataRow.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The task definitions of the table "TaskData", until the tasks bind their own.
class TaskDataAssets final {
public:
    std::vector<TaskDataRow> Assets;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
