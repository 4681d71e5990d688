#pragma once

namespace Tarnwick::Quillmoor::DailyTasks {

// The daily task chains.
class IDailyTaskController {
public:
    virtual ~IDailyTaskController() = default;

    virtual void UpdateModels() = 0;
    // A daily chain is running.
    [[nodiscard]] virtual bool IsAnyDailyTaskActive() const = 0;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
