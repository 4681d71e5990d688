#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Quillmoor::GameSave {

// What features read of one story task's saved progress.
class ITaskSaveTask {
public:
    virtual ~ITaskSaveTask() = default;

    [[nodiscard]] virtual const std::string& TaskID() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual int32_t CompletionTimes() const = 0;
    // Completed at least once.
    [[nodiscard]] virtual bool IsCompleted() const = 0;

protected:
    ITaskSaveTask() = default;
    ITaskSaveTask(const ITaskSaveTask&) = default;
    ITaskSaveTask& operator=(const ITaskSaveTask&) = default;
    ITaskSaveTask(ITaskSaveTask&&) = default;
    ITaskSaveTask& operator=(ITaskSaveTask&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
