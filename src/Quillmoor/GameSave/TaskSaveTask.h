/*
 * Records one task as an ID, an active flag and a count of completions. The flag and the count are
 * independent: neither setter touches the other, so code that finishes a task has to update both
 * where both should change.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/ITaskSaveTask.h"

namespace Tarnwick::Quillmoor::GameSave {

// One story task the player has started or completed. Never removed: discarding clears the active flag,
// completing counts.
class TaskSaveTask : public ITaskSaveTask {
public:
    TaskSaveTask() = default;
    TaskSaveTask(std::string taskID, bool isActive, int32_t completionTimes)
        : taskID_(std::move(taskID)), isActive_(isActive), completionTimes_(completionTimes) {}

    [[nodiscard]] const std::string& TaskID() const override { return taskID_; }
    void SetTaskID(std::string value) { taskID_ = std::move(value); }
    [[nodiscard]] bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) { isActive_ = value; }
    [[nodiscard]] int32_t CompletionTimes() const override { return completionTimes_; }
    void SetCompletionTimes(int32_t value) { completionTimes_ = value; }
    // Derived from the count on each call: 0 gives false, 1 or 3 gives true. A task that is active
    // again after two completions still reports true, so this does not tell whether the current
    // run is done.
    [[nodiscard]] bool IsCompleted() const override { return completionTimes_ > 0; }

    static const Platform::Json::ClassContract<TaskSaveTask>& JsonContract();

private:
    std::string taskID_;
    bool isActive_ = false;
    int32_t completionTimes_ = 0;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
