#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The task chains and their tasks.
class ITaskController {
public:
    virtual ~ITaskController() = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
