#include "Quillmoor/Gameplay/Tasks/TaskCompletionFlowController.h"

#include <utility>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

void TaskCompletionFlowController::RegisterPostFlowTask(Step task) {
    postFlowTasks.push_back(std::move(task));
}

Platform::Async::Task<> TaskCompletionFlowController::ExecutePostFlowTasks() {
    while (!postFlowTasks.empty()) {
        // Out of the queue before it runs, so a failing step is not run again.
        Step step = std::move(postFlowTasks.front());
        postFlowTasks.pop_front();
        if (!step) {
            continue;
        }
        Platform::Async::Task<> running = step();
        co_await running;
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
