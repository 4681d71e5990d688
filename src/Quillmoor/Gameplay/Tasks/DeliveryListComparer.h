#pragma once

#include <memory>

#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Events {
class IEventsController;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class ITaskManager;
class TaskData;

// The order of the task list: nulls, then what can be completed now, then live-event chains, then the
// tasks with more of their items found.
class DeliveryListComparer {
public:
    using Inject = Platform::Di::Inject<Events::IEventsController, ITaskManager>;

    DeliveryListComparer(std::shared_ptr<Events::IEventsController> eventsController,
                         std::shared_ptr<ITaskManager> taskController);

    // Negative when x sorts before y, positive when after, 0 when no key tells them apart. Checking a task
    // refreshes its found-item count.
    [[nodiscard]] int Compare(const std::shared_ptr<TaskData>& x, const std::shared_ptr<TaskData>& y) const;

private:
    std::shared_ptr<Events::IEventsController> eventsController_;
    std::shared_ptr<ITaskManager> taskController_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
