#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// A task left the task list (the task screen refreshes on it).
class ActiveTaskRemovedSignal {
public:
    explicit ActiveTaskRemovedSignal(std::string taskId) : taskId_(std::move(taskId)) {}

    [[nodiscard]] const std::string& TaskId() const { return taskId_; }

private:
    std::string taskId_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
