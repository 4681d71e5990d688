/*
 * Narrows IsRequestedByTaskFilterBase to one group of main tasks, while the base does the item
 * matching. The test needs the events controller as well as the task, so this subclass stores that
 * one extra dependency.
 */
#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataExtensions.h"
#include "Quillmoor/Teams/Gifting/IsRequestedByTaskFilterBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The items main tasks with another behaviour than the default ask for.
class IsRequestedByNonDefaultMainTaskFilter final : public IsRequestedByTaskFilterBase {
public:
    // The base is built before eventsController_ is set, so the base constructor must not rely on
    // TaskPredicate.
    IsRequestedByNonDefaultMainTaskFilter(
        std::shared_ptr<const Gameplay::Tasks::ITaskController> taskController,
        std::shared_ptr<const Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
        std::shared_ptr<const Items::IItemSettingsAggregate> itemSettingsAggregate,
        std::shared_ptr<const Events::IEventsController> eventsController)
        : IsRequestedByTaskFilterBase(std::move(taskController), std::move(taskSettingsAggregate),
                                      std::move(itemSettingsAggregate)),
          eventsController_(std::move(eventsController)) {}

protected:
    [[nodiscard]] bool TaskPredicate(const Gameplay::Tasks::TaskData& task) const override {
        using Gameplay::Tasks::TaskDataExtensions;
        // The controller is dereferenced without a check, so the constructor must be given a
        // non-null one.
        return TaskDataExtensions::IsNonDefaultMainTask(task, *eventsController_);
    }

private:
    std::shared_ptr<const Events::IEventsController> eventsController_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
