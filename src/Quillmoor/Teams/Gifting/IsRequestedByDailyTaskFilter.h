/*
 * Supplies the daily-task test to IsRequestedByTaskFilterBase, which gathers the tasks and matches
 * the items; this subclass holds no state of its own.
 */
#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/Gameplay/Tasks/TaskDataExtensions.h"
#include "Quillmoor/Teams/Gifting/IsRequestedByTaskFilterBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The items daily tasks ask for.
class IsRequestedByDailyTaskFilter final : public IsRequestedByTaskFilterBase {
public:
    // Moves the three dependencies on to the base and keeps none of them here.
    IsRequestedByDailyTaskFilter(
        std::shared_ptr<const Gameplay::Tasks::ITaskController> taskController,
        std::shared_ptr<const Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
        std::shared_ptr<const Items::IItemSettingsAggregate> itemSettingsAggregate)
        : IsRequestedByTaskFilterBase(std::move(taskController), std::move(taskSettingsAggregate),
                                      std::move(itemSettingsAggregate)) {}

protected:
    // Decides from the task alone, so unlike the non-default main task filter it needs no events
    // controller.
    [[nodiscard]] bool TaskPredicate(const Gameplay::Tasks::TaskData& task) const override {
        using Gameplay::Tasks::TaskDataExtensions;
        return TaskDataExtensions::IsDailyTask(task);
    }
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
