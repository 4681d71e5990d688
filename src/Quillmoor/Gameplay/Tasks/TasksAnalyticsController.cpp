/*
 * Turns each task occurrence into an immutable event object and passes it to the analytics
 * controller within the same call. The three task events carry the definition's level and type,
 * while the daily one carries only an id. Nothing is stored between calls.
 */
#include "Quillmoor/Gameplay/Tasks/TasksAnalyticsController.h"

#include <string>
#include <utility>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/DailyTaskCompletionAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/TaskVisualProgressionTappedAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

TasksAnalyticsController::TasksAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {}

// The template argument names the event's interface, not the concrete class that is built. The
// analytics controller is used unchecked in each sender, so it must not be null.
void TasksAnalyticsController::SendTaskStarted(const TaskData& taskData) {
    analyticsController_->HandleSignal<ITaskStartedAnalyticsEvent>(
        std::make_shared<const TaskStartedAnalyticsEvent>(taskData.Level(), taskData.Type()));
}

void TasksAnalyticsController::SendTaskCompleted(const TaskData& taskData) {
    analyticsController_->HandleSignal<ITaskCompletedAnalyticsEvent>(
        std::make_shared<const TaskCompletedAnalyticsEvent>(taskData.Level(), taskData.Type()));
}

void TasksAnalyticsController::SendTaskVisualProgressionTapped(const TaskData& taskData) {
    analyticsController_->HandleSignal<ITaskVisualProgressionTappedAnalyticsEvent>(
        std::make_shared<const TaskVisualProgressionTappedAnalyticsEvent>(taskData.Level(), taskData.Type()));
}

// The id is copied into a string of its own, so the caller's view need not outlive the call.
void TasksAnalyticsController::SendDailyTaskCompleted(std::string_view id) {
    analyticsController_->HandleSignal<IDailyTaskCompletionAnalyticsEvent>(
        std::make_shared<const DailyTaskCompletionAnalyticsEvent>(std::string(id)));
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
