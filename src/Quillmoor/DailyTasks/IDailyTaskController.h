#pragma once

namespace Tarnwick::Quillmoor::DailyTasks {

// The daily task chains.
class IDailyTaskController {
public:
    virtual ~IDailyTaskController() = default;

    virtual void UpdateModels() = 0;
    // A daily chain is running.
    [[nodiscard]] virtual bool IsAnyDailyTaskActive() const = 0;
    // The running daily chain moves past its current task (called as that task completes).
    virtual void CompleteCurrentDailyTaskPart() = 0;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
