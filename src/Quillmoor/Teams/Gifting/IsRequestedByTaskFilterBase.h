#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Teams/Gifting/TeamsGiftingItemFilter.h"

namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
class ITaskSettingsAggregate;
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Keeps the items that active tasks of one kind ask for: exactly what a task wants, or, when the input has
// only lower levels of the wanted item's chain, the highest level of that chain on offer.
class IsRequestedByTaskFilterBase : public TeamsGiftingItemFilter {
public:
    IsRequestedByTaskFilterBase(
        std::shared_ptr<const Gameplay::Tasks::ITaskController> taskController,
        std::shared_ptr<const Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
        std::shared_ptr<const Items::IItemSettingsAggregate> itemSettingsAggregate);

protected:
    // The tasks of this filter's kind.
    [[nodiscard]] virtual bool TaskPredicate(const Gameplay::Tasks::TaskData& task) const = 0;

    void OnBeforeExecute(
        const std::vector<std::shared_ptr<const ITeamsGiftingRecommendedItem>>& input) override;
    bool Predicate(const std::shared_ptr<const ITeamsGiftingRecommendedItem>& item) override;

private:
    std::shared_ptr<const Gameplay::Tasks::ITaskController> taskController_;
    std::shared_ptr<const Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate_;
    std::shared_ptr<const Items::IItemSettingsAggregate> itemSettingsAggregate_;
    // May repeat.
    std::vector<const Gameplay::Data::IItemData*> requiredItemsByTasks_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
