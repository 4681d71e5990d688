/*
 * Decides which candidate items suit a gifting offer, judged by the boards and the active tasks.
 * The filters share a two-step shape: OnBeforeExecute gathers what the whole run needs, and
 * Predicate then tests one item against it. OnBeforeExecute therefore has to run first, and again
 * once boards or tasks have changed, since Predicate does not refresh the gathered state. Items
 * are matched either by id or by the address of their settings object, depending on the filter.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataExtensions.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Teams/Gifting/IsNotAvailableEnoughToCompleteTasksFilter.h"
#include "Quillmoor/Teams/Gifting/IsRequestedByTaskFilterBase.h"
#include "Quillmoor/Teams/Gifting/IsSpawnerAvailableForFirstLevelFilter.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using ItemPtr = std::shared_ptr<const ITeamsGiftingRecommendedItem>;
using Gameplay::Tasks::TaskData;

// The active tasks' definitions; an id the configuration no longer has is skipped.
std::vector<std::shared_ptr<TaskData>> ActiveTasks(const Gameplay::Tasks::ITaskController& tasks,
                                                   const Gameplay::Tasks::ITaskSettingsAggregate& settings) {
    // Keeps the controller's order, and the shared pointers hold the definitions while the caller
    // works on them.
    std::vector<std::shared_ptr<TaskData>> active;
    for (const auto& id : tasks.GetActiveTasks()) {
        if (const auto task = settings.GetTaskConfig(id).GetOrElse(nullptr)) {
            active.push_back(task);
        }
    }
    return active;
}

}  // namespace

IsSpawnerAvailableForFirstLevelFilter::IsSpawnerAvailableForFirstLevelFilter(
    std::shared_ptr<const Items::IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<const Items::IItemAggregate> itemAggregate)
    : itemSettingsAggregate_(std::move(itemSettingsAggregate)), itemAggregate_(std::move(itemAggregate)) {}

void IsSpawnerAvailableForFirstLevelFilter::OnBeforeExecute(const std::vector<ItemPtr>& /*input*/) {
    // Without this, spawners that have left the boards since the last run would still count.
    allAvailableSpawners_.clear();
    for (const auto& id : itemAggregate_->GetAvailableItemsOnBoards()) {
        const auto item = itemSettingsAggregate_->GetItemSettings(id).GetOrElse(nullptr);
        if (item && item->IsSpawner()) {
            // The set stores addresses, not ids. The cast brings them to the interface type, so
            // that they can be compared with the pointers GetSpawners returns.
            allAvailableSpawners_.insert(static_cast<const Gameplay::Data::IItemData*>(item.get()));
        }
    }
}

// Looks at level 1 of the item's chain instead of the item's own level: a level 5 item gives true
// when a spawner of its level 1 item was found by OnBeforeExecute.
bool IsSpawnerAvailableForFirstLevelFilter::Predicate(const ItemPtr& item) {
    const auto first =
        itemSettingsAggregate_->GetItemSettings(item->ItemData()->Type(), 1).GetOrElse(nullptr);
    if (!first) {
        // A chain without level 1 settings has no spawners to look for.
        return false;
    }
    const auto spawners = itemSettingsAggregate_->GetSpawners(*first);
    // An empty spawner list gives false.
    return std::any_of(spawners.begin(), spawners.end(), [this](const auto& spawner) {
        return allAvailableSpawners_.count(spawner.get()) > 0;
    });
}

IsNotAvailableEnoughToCompleteTasksFilter::IsNotAvailableEnoughToCompleteTasksFilter(
    std::shared_ptr<const Items::IItemAggregate> itemAggregate,
    std::shared_ptr<const Gameplay::Tasks::ITaskController> taskController,
    std::shared_ptr<const Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
    std::shared_ptr<const Events::IEventsController> eventsController)
    : itemAggregate_(std::move(itemAggregate)),
      taskController_(std::move(taskController)),
      taskSettingsAggregate_(std::move(taskSettingsAggregate)),
      eventsController_(std::move(eventsController)) {}

void IsNotAvailableEnoughToCompleteTasksFilter::OnBeforeExecute(const std::vector<ItemPtr>& /*input*/) {
    activeTasks_ = ActiveTasks(*taskController_, *taskSettingsAggregate_);
}

// True when no active task in the four views below could have its need for this item met from the
// boards. Just this id is weighed; the other items a task wants play no part.
bool IsNotAvailableEnoughToCompleteTasksFilter::Predicate(const ItemPtr& item) {
    using Gameplay::Tasks::TaskDataExtensions;
    const std::string id = item->ItemData()->ID();
    // Copies that are boxed, in a bubble or webbed are not counted, so a board with three copies
    // of which one is webbed gives 2.
    const int32_t count = itemAggregate_->GetBoardItemCount(id, [](const Board::ItemDataVariables& saved) {
        return !saved.boxed && !saved.bubble && !saved.webbed;
    });
    const auto canComplete = [&](bool (*inView)(const TaskData&, const Events::IEventsController&)) {
        for (const auto& task : activeTasks_) {
            if (!inView(*task, *eventsController_)) {
                continue;
            }
            const auto& wanted = task->WantedItems();
            const auto k = std::count(wanted.begin(), wanted.end(), id);
            // A task may list an id several times: with k = 2, a count of 1 is too few and 2 is
            // enough. The k >= 1 test matters because count >= 0 would hold for tasks that do not
            // want the item at all.
            if (k >= 1 && count >= k) {
                return true;
            }
        }
        return false;
    };
    // Tasks of another behaviour or chain type are left out, as each view leaves them.
    return !canComplete([](const TaskData& t, const Events::IEventsController& e) {
        return TaskDataExtensions::IsMainTask(t, e);
    }) && !canComplete([](const TaskData& t, const Events::IEventsController& e) {
        return TaskDataExtensions::IsEventTask(t, e);
    }) && !canComplete([](const TaskData& t, const Events::IEventsController&) {
        return TaskDataExtensions::IsDailyTask(t);
    }) && !canComplete([](const TaskData& t, const Events::IEventsController&) {
        return TaskDataExtensions::IsShipmentTask(t);
    });
}

IsRequestedByTaskFilterBase::IsRequestedByTaskFilterBase(
    std::shared_ptr<const Gameplay::Tasks::ITaskController> taskController,
    std::shared_ptr<const Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
    std::shared_ptr<const Items::IItemSettingsAggregate> itemSettingsAggregate)
    : taskController_(std::move(taskController)),
      taskSettingsAggregate_(std::move(taskSettingsAggregate)),
      itemSettingsAggregate_(std::move(itemSettingsAggregate)) {}

// Turns the wanted items of the chosen tasks into a list that the input can meet. If a task wants
// level 7 and the input's highest level of that chain is 5, the level 5 item is listed; if the
// highest is 9, level 7 itself is listed. A chain missing from the input adds nothing.
void IsRequestedByTaskFilterBase::OnBeforeExecute(const std::vector<ItemPtr>& input) {
    requiredItemsByTasks_.clear();
    // The highest level of the chain among the input, if the input has it at all.
    const auto highestLevel = [&input](const std::string& type) {
        // Stays empty when the chain is absent, which the caller must tell apart from a real
        // level.
        std::optional<int32_t> highest;
        for (const auto& item : input) {
            if (item->ItemData()->Type() == type && (!highest || item->ItemData()->Level() > *highest)) {
                highest = item->ItemData()->Level();
            }
        }
        return highest;
    };
    for (const auto& task : ActiveTasks(*taskController_, *taskSettingsAggregate_)) {
        if (!TaskPredicate(*task)) {
            continue;
        }
        for (const auto& wantedId : task->WantedItems()) {
            const auto wanted = itemSettingsAggregate_->GetItemSettings(wantedId).GetOrElse(nullptr);
            if (!wanted) {
                continue;
            }
            const auto highest = highestLevel(wanted->Type());
            if (!highest) {
                continue;
            }
            if (*highest < wanted->Level()) {
                if (const auto lower = itemSettingsAggregate_->GetItemSettings(wanted->Type(), *highest)
                                           .GetOrElse(nullptr)) {
                    requiredItemsByTasks_.push_back(lower.get());
                }
            } else {
                // The input may reach past this level and still not contain it; the entry then
                // matches no item.
                requiredItemsByTasks_.push_back(wanted.get());
            }
        }
    }
}

// Compares addresses, so an item matches when its data is the very object the settings aggregate
// returned; another object with the same id does not. Duplicate entries in the list do no harm.
bool IsRequestedByTaskFilterBase::Predicate(const ItemPtr& item) {
    return std::find(requiredItemsByTasks_.begin(), requiredItemsByTasks_.end(), item->ItemData().get()) !=
           requiredItemsByTasks_.end();
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
