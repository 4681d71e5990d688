/*
 * Gives the shared task-level event its name for a tap on a task's visual progression; the
 * inherited constructors take the data, which TasksAnalyticsController supplies as level, then
 * type.
 */
#pragma once

#include "Quillmoor/Gameplay/Tasks/ITaskVisualProgressionTappedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/TaskLevelAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Sent as "task_visual_progression_tapped".
class TaskVisualProgressionTappedAnalyticsEvent final
    : public TaskLevelAnalyticsEvent<ITaskVisualProgressionTappedAnalyticsEvent> {
public:
    static constexpr const char* Name = "task_visual_progression_tapped";

    using TaskLevelAnalyticsEvent::TaskLevelAnalyticsEvent;

    [[nodiscard]] const char* EventName() const override { return Name; }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
