/*
 * Declares the sender of the tasks' analytics events, which callers reach through
 * ITasksAnalyticsController. Its one piece of state is the shared analytics controller given at
 * construction, so the send methods need no particular order.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/Tasks/ITasksAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
// A forward declaration is enough for the shared pointer below; the full type is needed only where
// HandleSignal is called.
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Builds the tasks' analytics events and hands each to the dispatcher at once.
class TasksAnalyticsController final : public ITasksAnalyticsController {
public:
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;
    using Interfaces = Platform::Di::Interfaces<ITasksAnalyticsController>;

    explicit TasksAnalyticsController(std::shared_ptr<Analytics::IAnalyticsController> analyticsController);

    void SendTaskStarted(const TaskData& taskData) override;
    void SendTaskCompleted(const TaskData& taskData) override;
    void SendTaskVisualProgressionTapped(const TaskData& taskData) override;
    void SendDailyTaskCompleted(std::string_view id) override;

private:
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
