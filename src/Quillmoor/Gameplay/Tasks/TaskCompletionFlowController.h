#pragma once

#include <deque>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletionFlowController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The queue behind the completion presentations, first in, first out.
class TaskCompletionFlowController final : public ITaskCompletionFlowController {
public:
    using Interfaces = Platform::Di::Interfaces<ITaskCompletionFlowController>;

    void RegisterPostFlowTask(Step task) override;
    Platform::Async::Task<> ExecutePostFlowTasks() override;

private:
    std::deque<Step> postFlowTasks;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
