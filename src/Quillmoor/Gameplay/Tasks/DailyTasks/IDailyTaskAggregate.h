#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

// The daily tasks.
class IDailyTaskAggregate {
public:
    virtual ~IDailyTaskAggregate() = default;

    // The active daily task, none when there is none.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<TaskData>> GetActiveModelsActiveTaskData()
        const = 0;
    // The player level is at least the daily tasks' unlock level.
    [[nodiscard]] virtual bool IsDailyTasksUnlocked() const = 0;
    // The player level is exactly the daily tasks' unlock level.
    [[nodiscard]] virtual bool IsAtDailyTaskUnlockLevel() const = 0;
    // Some daily chain lists the task: it is a daily task.
    [[nodiscard]] virtual bool HasDailyTaskSetting(std::string_view taskId) const = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
