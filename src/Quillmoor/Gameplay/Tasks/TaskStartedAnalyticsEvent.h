/*
 * Gives the shared task-level event its name for a started task; the inherited constructors take
 * the data, which TasksAnalyticsController supplies as level, then type.
 */
#pragma once

#include "Quillmoor/Gameplay/Tasks/ITaskStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/TaskLevelAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Sent as "task_started".
class TaskStartedAnalyticsEvent final : public TaskLevelAnalyticsEvent<ITaskStartedAnalyticsEvent> {
public:
    static constexpr const char* Name = "task_started";

    using TaskLevelAnalyticsEvent::TaskLevelAnalyticsEvent;

    [[nodiscard]] const char* EventName() const override { return Name; }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
