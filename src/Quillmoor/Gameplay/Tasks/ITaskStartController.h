#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class ITaskData;

// A feature that takes part in the start rules while it runs (a live event for its chains): it may let a
// completed task start again.
class ITaskStartController {
public:
    virtual ~ITaskStartController() = default;

    // Whether it has a say on this task.
    [[nodiscard]] virtual bool CanHandle(const ITaskData& task) const = 0;
    // Whether it allows the start; asked only when it handles the task.
    [[nodiscard]] virtual bool CanStart(const ITaskData& task) const = 0;

protected:
    ITaskStartController() = default;
    ITaskStartController(const ITaskStartController&) = default;
    ITaskStartController& operator=(const ITaskStartController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
