#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
// Stands in until the feature is built: does nothing.
class TaskController final : public ITaskController {
public:
    using Interfaces = Platform::Di::Interfaces<ITaskController>;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
