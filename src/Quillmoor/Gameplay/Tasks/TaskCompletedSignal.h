#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// A task was completed: its level and its chain's name (not its id). Fired last in every completion.
class TaskCompletedSignal {
public:
    TaskCompletedSignal(int32_t level, std::string taskName)
        : level_(level), taskName_(std::move(taskName)) {}

    [[nodiscard]] int32_t Level() const { return level_; }
    [[nodiscard]] const std::string& TaskName() const { return taskName_; }

private:
    int32_t level_;
    std::string taskName_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
