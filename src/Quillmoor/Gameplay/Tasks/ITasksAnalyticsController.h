#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskData;

// The analytics events of tasks.
class ITasksAnalyticsController {
public:
    virtual ~ITasksAnalyticsController() = default;

    virtual void SendTaskStarted(const TaskData& taskData) = 0;
    virtual void SendTaskCompleted(const TaskData& taskData) = 0;
    // The player tapped the task's renovation picture.
    virtual void SendTaskVisualProgressionTapped(const TaskData& taskData) = 0;
    // A whole daily chain was completed and its rewards granted.
    virtual void SendDailyTaskCompleted(std::string_view id) = 0;

protected:
    ITasksAnalyticsController() = default;
    ITasksAnalyticsController(const ITasksAnalyticsController&) = default;
    ITasksAnalyticsController& operator=(const ITasksAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
