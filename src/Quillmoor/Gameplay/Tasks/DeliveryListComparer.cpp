/*
 * Ranks two tasks by a cascade of keys, where a later key is consulted only when the earlier ones
 * tie. Each yes/no key goes through TrueFirst, whose non-zero result is returned at once.
 */
#include "Quillmoor/Gameplay/Tasks/DeliveryListComparer.h"

#include <utility>

#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

namespace {

// True before false.
int TrueFirst(bool x, bool y) {
    // For x true and y false this gives 0 - 1 = -1, so x sorts first; equal flags give 0.
    return static_cast<int>(y) - static_cast<int>(x);
}

}  // namespace

DeliveryListComparer::DeliveryListComparer(std::shared_ptr<Events::IEventsController> eventsController,
                                           std::shared_ptr<ITaskManager> taskController)
    : eventsController_(std::move(eventsController)), taskController_(std::move(taskController)) {}

int DeliveryListComparer::Compare(const std::shared_ptr<TaskData>& x,
                                  const std::shared_ptr<TaskData>& y) const {
    if (!x || !y) {
        return static_cast<int>(static_cast<bool>(x)) - static_cast<int>(static_cast<bool>(y));
    }
    // Must run before itemsGot is read below, since the check refreshes that count. Passing false
    // leaves the visuals alone.
    if (const int completable = TrueFirst(taskController_->CheckIfTaskComplete(x, false),
                                          taskController_->CheckIfTaskComplete(y, false))) {
        return completable;
    }
    const auto isEventTask = [this](const TaskData& task) {
        // Without an events controller no task counts as an event task and this key ties.
        return eventsController_ != nullptr && eventsController_->IsTaskPartOfActiveEvents(task);
    };
    if (const int events = TrueFirst(isEventTask(*x), isEventTask(*y))) {
        return events;
    }
    if (x->itemsGot == y->itemsGot) {
        return 0;
    }
    return x->itemsGot > y->itemsGot ? -1 : 1;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
