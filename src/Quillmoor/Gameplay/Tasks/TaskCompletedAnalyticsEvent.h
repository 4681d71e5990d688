/*
 * Gives the completion event its name; level and chain name are stored by the base, whose
 * constructors it inherits and whose Parameters() builds the payload.
 */
#pragma once

#include "Quillmoor/Gameplay/Tasks/ITaskCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/TaskLevelAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Sent as "task_completed".
class TaskCompletedAnalyticsEvent final : public TaskLevelAnalyticsEvent<ITaskCompletedAnalyticsEvent> {
public:
    static constexpr const char* Name = "task_completed";

    using TaskLevelAnalyticsEvent::TaskLevelAnalyticsEvent;

    [[nodiscard]] const char* EventName() const override { return Name; }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
