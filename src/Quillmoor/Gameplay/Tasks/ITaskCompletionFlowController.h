#pragma once

#include <functional>

#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Steps other features hang behind a task completion's presentation (an event's end popup, say); the
// presentation runs them once it has finished.
class ITaskCompletionFlowController {
public:
    using Step = std::function<Platform::Async::Task<>()>;

    virtual ~ITaskCompletionFlowController() = default;

    virtual void RegisterPostFlowTask(Step task) = 0;
    // Runs the queued steps one after another, also those registered meanwhile. A failing step ends the run
    // with its failure; the steps behind it wait for the next run.
    virtual Platform::Async::Task<> ExecutePostFlowTasks() = 0;

protected:
    ITaskCompletionFlowController() = default;
    ITaskCompletionFlowController(const ITaskCompletionFlowController&) = default;
    ITaskCompletionFlowController& operator=(const ITaskCompletionFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
