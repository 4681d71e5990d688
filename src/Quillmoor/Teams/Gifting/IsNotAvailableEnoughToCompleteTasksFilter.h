#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Teams/Gifting/TeamsGiftingItemFilter.h"

namespace Tarnwick::Quillmoor::Items {
class IItemAggregate;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
class ITaskSettingsAggregate;
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Events {
class IEventsController;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Keeps the items the player does not already hold enough of, on the boards and usable (not boxed, bubbled
// or webbed), for any active main, event, daily or shipment task that wants them.
class IsNotAvailableEnoughToCompleteTasksFilter final : public TeamsGiftingItemFilter {
public:
    IsNotAvailableEnoughToCompleteTasksFilter(
        std::shared_ptr<const Items::IItemAggregate> itemAggregate,
        std::shared_ptr<const Gameplay::Tasks::ITaskController> taskController,
        std::shared_ptr<const Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
        std::shared_ptr<const Events::IEventsController> eventsController);

protected:
    void OnBeforeExecute(
        const std::vector<std::shared_ptr<const ITeamsGiftingRecommendedItem>>& input) override;
    bool Predicate(const std::shared_ptr<const ITeamsGiftingRecommendedItem>& item) override;

private:
    std::shared_ptr<const Items::IItemAggregate> itemAggregate_;
    std::shared_ptr<const Gameplay::Tasks::ITaskController> taskController_;
    std::shared_ptr<const Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate_;
    std::shared_ptr<const Events::IEventsController> eventsController_;
    std::vector<std::shared_ptr<Gameplay::Tasks::TaskData>> activeTasks_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
