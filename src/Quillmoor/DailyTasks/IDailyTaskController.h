#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
struct DailyTaskCompleteButtonPressSignal;
}

namespace Tarnwick::Quillmoor::DailyTasks {

// Runs the daily task chains: renews them, counts their tasks and completes the current one.
class IDailyTaskController {
public:
    virtual ~IDailyTaskController() = default;

    // Once daily chains are unlocked: drops the chains whose day is over and makes sure one of today runs.
    virtual void UpdateModels() = 0;
    // The running daily chain moves past its current task (called as that task completes).
    virtual void CompleteCurrentDailyTaskPart() = 0;
    // The panel's complete button: starts completing the current task without waiting for it.
    virtual void DailyTaskCompleteButtonPressSignalHandler(
        const Gameplay::Tasks::DailyTaskCompleteButtonPressSignal& signal) = 0;
    // A daily chain is running.
    [[nodiscard]] virtual bool IsAnyDailyTaskActive() const = 0;

protected:
    IDailyTaskController() = default;
    IDailyTaskController(const IDailyTaskController&) = default;
    IDailyTaskController& operator=(const IDailyTaskController&) = default;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
