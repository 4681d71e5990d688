/*
 * Answers whether an item is discovered, teased or wanted somewhere, and records discoveries in
 * the save. Discovery state is not cached: reads go to the read-only save each time and changes go
 * through commands passed to ModifySave. The reveal check instead asks the shop and the task
 * sources, each of which may be absent. Initialize registers the object with the receiver, and
 * Handle then clears the "new" mark of an item passed to it.
 */
#include "Quillmoor/Items/ItemDiscoveryController.h"

#include <algorithm>
#include <utility>

#include "Quillmoor/GameSave/Commands/Discovery/DiscoverItemCommand.h"
#include "Quillmoor/GameSave/Commands/Discovery/RemoveNewDiscoveryFlagCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IItemDiscoverySaveReadonly.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/ItemDiscoveryStateSave.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Items/ItemDiscoverySaveReadonlyExtensions.h"
#include "Quillmoor/Shop/ShopAggregate.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

using GameSave::General::Commands::Discovery::DiscoverItemCommand;
using GameSave::General::Commands::Discovery::RemoveNewDiscoveryFlagCommand;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

ItemDiscoveryController::ItemDiscoveryController(
    std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> dailyTaskAggregate,
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskController,
    std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate,
    std::shared_ptr<Gameplay::Tasks::TaskSettingsAggregate> taskSettingsAggregate,
    std::shared_ptr<Shop::ShopAggregate> shopAggregate,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController, std::shared_ptr<Receiver> receiver)
    : dailyTaskAggregate_(std::move(dailyTaskAggregate)),
      taskController_(std::move(taskController)),
      timeTaskAggregate_(std::move(timeTaskAggregate)),
      taskSettingsAggregate_(std::move(taskSettingsAggregate)),
      shopAggregate_(std::move(shopAggregate)),
      gameSaveController_(std::move(gameSaveController)),
      receiver_(std::move(receiver)) {}

// shared_from_this needs the object to be owned by a shared_ptr already, so this cannot be done in
// the constructor. Without a receiver nothing is registered.
void ItemDiscoveryController::Initialize() {
    if (receiver_) {
        receiver_->Register(shared_from_this());
    }
}

// A missing discovery save and a missing entry both count as not discovered. An entry alone is not
// enough either; its own flag decides.
bool ItemDiscoveryController::IsItemDiscovered(const std::string& type, int32_t level) const {
    const auto save = gameSaveController_->GetReadOnlySave()->DiscoverySave().GetOrElse(nullptr);
    if (!save) {
        return false;
    }
    const auto entry =
        ItemDiscoverySaveReadonlyExtensions::GetEntryForTypeAndLevel(*save, type, level).GetOrElse(nullptr);
    return entry && entry->IsDiscovered();
}

bool ItemDiscoveryController::IsItemDiscovered(const Gameplay::Data::IItemData& itemData) const {
    return IsItemDiscovered(itemData.Type(), itemData.Level());
}

// An item without a star level always counts as teased. Otherwise the star count is taken off the
// level and that lower level of the same type must be discovered: level 7 with 2 stars asks about
// level 5.
bool ItemDiscoveryController::IsItemTeased(const Gameplay::Data::IItemData& itemData) const {
    const auto starLevel = itemData.StarLevelAttribute();
    if (!starLevel.HasValue()) {
        return true;
    }
    // The fallback of 0 is not reached, since the empty case has returned above.
    const int32_t stars =
        starLevel.Map([](const Gameplay::Data::StarLevelAttribute& a) { return a.StarLevel; }).GetOrElse(0);
    return IsItemDiscovered(itemData.Type(), itemData.Level() - stars);
}

// The first source that wants the item ends the search, and a source that is null is skipped.
// Discovery itself plays no part, so an undiscovered item can be revealed.
bool ItemDiscoveryController::IsItemRevealed(const Gameplay::Data::IItemData& itemData) const {
    const std::string id = itemData.ID();
    // The section is found by this exact text, so it has to match the shop's own name for it.
    if (shopAggregate_ && Contains(shopAggregate_->GetSectionUnitItemIds("Flash Sales"), id)) {
        return true;
    }
    if (taskController_ && Contains(taskController_->GetRequiredItems(), id)) {
        return true;
    }
    if (dailyTaskAggregate_) {
        // There may be no active daily task, in which case the search moves on to the shipments.
        const auto daily = dailyTaskAggregate_->GetActiveModelsActiveTaskData().GetOrElse(nullptr);
        if (daily && Contains(daily->WantedItems(), id)) {
            return true;
        }
    }
    // Both are needed: the aggregate gives only the ids of the shipment tasks, and the settings
    // turn an id into the list of wanted items.
    if (timeTaskAggregate_ && taskSettingsAggregate_) {
        for (const auto& shipment : timeTaskAggregate_->GetShipmentTasks()) {
            // The id comes from the save: an id this catalogue does not know is no task.
            const auto task = taskSettingsAggregate_->GetTaskConfig(shipment->TaskId()).GetOrElse(nullptr);
            if (task && Contains(task->WantedItems(), id)) {
                return true;
            }
        }
    }
    return false;
}

void ItemDiscoveryController::SetItemDiscovered(const Gameplay::Data::IItemData& itemData) {
    // An already discovered level keeps its "new" mark as it is.
    if (!IsItemDiscovered(itemData.Type(), itemData.Level())) {
        gameSaveController_->ModifySave(DiscoverItemCommand(itemData.Type(), itemData.Level()), true);
    }
}

// Marks levels 1 to 3 of both types, which makes six commands, each a save change of its own. The
// type names must match those of the item data, or later lookups will not find the entries.
void ItemDiscoveryController::SetInitialItemDiscoveries() {
    for (const char* type : {"Tool", "Cleaning"}) {
        for (int32_t level = 1; level <= 3; ++level) {
            gameSaveController_->ModifySave(DiscoverItemCommand(type, level), true);
        }
    }
}

// Built from the read-only save at the time of the call.
HighestDiscoveredLevels ItemDiscoveryController::GetHighestDiscoveredLevelPerItemType() const {
    return HighestDiscoveredLevels(gameSaveController_->GetReadOnlySave());
}

// The work is done before the method returns, so the task it gives back is already complete and
// the cancellation token has no effect. A null item changes nothing.
Platform::Async::Task<> ItemDiscoveryController::Handle(
    std::shared_ptr<const Gameplay::Data::IItemData> itemData, Platform::Async::CancellationToken /*ct*/) {
    if (itemData) {
        gameSaveController_->ModifySave(RemoveNewDiscoveryFlagCommand(itemData->Type(), itemData->Level()),
                                        true);
    }
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::Items
