/*
 * Upgrades a board item in place to the item its merge output names, and charges the resource cost
 * set in its upgrade attribute. UpgradeItem validates the item, asks CanUpgrade about the cost and
 * the next level, lets UpgradeItemInstance do the change, then selects the item.
 * UpgradeItemInstance takes its old values before it overwrites the record, because the event sent
 * at the end compares old with new.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Common/Option/Option.h"
#include "Common/Utility/InvalidOperationException.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/SubtractPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/SpawnerAttribute.h"
#include "Quillmoor/Gameplay/Data/UpgradeableAttribute.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventSender.h"
#include "Quillmoor/Gameplay/GameplayEvents/ItemUpgradeInfo.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

// The tests go from the outside in, since each one dereferences what the one before has proved
// non-null. UpgradeItemInstance runs them again, so it does not depend on its caller for them.
void CheckUpgradeArguments(const Item* item) {
    if (item == nullptr) {
        throw std::invalid_argument("Argument item cannot be null");
    }
    if (!item->ItemData()) {
        throw Tarnwick::Common::InvalidOperationException("Argument item has null itemData value");
    }
    if (!item->ItemData()->itemDataVariables) {
        throw Tarnwick::Common::InvalidOperationException("Value item.itemData.itemDataVariables is null");
    }
}

// A disabled attribute is treated like a missing one, so callers need just one null test.
std::shared_ptr<const Gameplay::Data::UpgradeableAttribute> EnabledUpgrade(
    const Gameplay::Data::ItemData& data) {
    return data.UpgradeableAttribute && data.UpgradeableAttribute->IsEnabled() ? data.UpgradeableAttribute
                                                                               : nullptr;
}

}  // namespace

void ItemManager::UpgradeItem(Item* item) {
    CheckUpgradeArguments(item);
    if (CanUpgrade(*item->ItemData()->itemDataVariables)) {
        UpgradeItemInstance(item);
    }
    // Selection happens whether or not the upgrade was allowed; only a throw from the argument
    // check or from the upgrade skips it.
    SelectItem(item);
}

bool ItemManager::CanUpgrade(const ItemDataVariables& itemModel) const {
    if (!services.itemSettingsAggregate) {
        return false;
    }
    // The upgrade terms come from the item settings, looked up by the record, and not from the
    // item on the board. A missing definition ends as a null upgrade and so as false.
    const auto definition = services.itemSettingsAggregate->GetItemSettings(itemModel).GetOrElse(nullptr);
    const auto upgrade = definition ? EnabledUpgrade(*definition) : nullptr;
    if (upgrade == nullptr) {
        return false;
    }
    // Without a player state or a resource id this stays 0, and then a cost above 0 is refused.
    int32_t owned = 0;
    if (services.playerStateAggregate && !upgrade->ResourceIdentifier.empty()) {
        for (const auto& resources : services.playerStateAggregate->GetPlayerResources()) {
            owned = resources.GetResource(upgrade->ResourceIdentifier);
        }
    }
    // The exact amount is enough: with a cost of 50, owning 50 passes and owning 49 does not.
    const bool hasEnoughResources = owned >= upgrade->ResourceCost;
    return hasEnoughResources &&
           services.itemSettingsAggregate->HasNextLevel(itemModel.itemDataName.value_or(""));
}

void ItemManager::UpgradeItemInstance(Item* item) {
    CheckUpgradeArguments(item);
    const auto data = item->ItemData();
    // Holding the shared pointer keeps this attribute alive while CopyData overwrites the record,
    // so the charge and the event below still use the price of the level being left.
    const auto upgrade = EnabledUpgrade(*data);
    if (upgrade == nullptr) {
        TWDebug::LogError("ItemManager: Try to upgrade an item without upgrade info");
        return;
    }
    // Everything is checked before anything changes: a wrong upgrade neither changes nor charges.
    if (upgrade->ResourceIdentifier.empty() || upgrade->ResourceCost < 0) {
        TWDebug::LogError("ItemManager: the upgrade of " + data->GetId() +
                          " has no resource or a negative cost");
        return;
    }
    // A missing controller and an item without a merge output both end as null here, and both stop
    // the upgrade before the record is touched.
    const auto output =
        services.itemsController
            ? services.itemsController->GetMergeOutputOrDefault(data->GetId()).GetOrElse(nullptr)
            : nullptr;
    if (output == nullptr) {
        TWDebug::LogError("ItemManager: " + data->GetId() + " has no item to upgrade to");
        return;
    }
    // These four values must be read before CopyData, which writes into the same record. Read
    // later, they would equal the new values and no improvement would be reported.
    const std::string sourceId = data->itemDataVariables->itemDataName.value_or("");
    const auto oldCount = data->IsSpawner() ? Tarnwick::Common::Option<int32_t>(data->ItemCount())
                                            : Tarnwick::Common::Option<int32_t>();
    const int32_t oldDistinct = GetDistinctItemSpawnCount(*data);
    const int32_t oldRecharge = data->RechargeTime();

    data->CopyData(output.get());
    data->Init();
    ItemAdded(item, /*ignoreBoardChangeEvent=*/false, /*saveBoard=*/true);
    item->ResetVisuals();
    item->UpdateData(false);
    if (services.gameSaveController) {
        GameSave::General::Commands::PlayerResources::SubtractPlayerResourcesCommand pay(
            upgrade->ResourceIdentifier, upgrade->ResourceCost);
        services.gameSaveController->ModifySave(pay, true);
    }

    const auto newCount = data->IsSpawner() ? Tarnwick::Common::Option<int32_t>(data->ItemCount())
                                            : Tarnwick::Common::Option<int32_t>();
    // Both sides must be spawners for this to be true: a count going from 10 to 12 gives true,
    // while an item that only becomes a spawner now has no old count and gives false.
    const bool capacityIncreased =
        oldCount.HasValue() && newCount.HasValue() && oldCount.GetOrElse(0) < newCount.GetOrElse(0);
    if (services.gameplayEventSender) {
        // More spawn entries or a shorter recharge count as improvements, and equal values do not:
        // a recharge going from 60 to 45 sets its flag, 60 to 60 leaves it false.
        services.gameplayEventSender->SendItemUpgrade(Gameplay::ItemUpgradeInfo(
            data, sourceId, data->itemDataVariables->itemDataName.value_or(""), capacityIncreased,
            oldDistinct < GetDistinctItemSpawnCount(*data), data->RechargeTime() < oldRecharge,
            upgrade->ResourceCost, upgrade->ResourceIdentifier));
    }
}

// Adds the sizes of two lists without comparing their entries: 3 spawnables and an enabled spawner
// attribute with 2 spawns give 5. With the attribute disabled the result is 3.
int32_t ItemManager::GetDistinctItemSpawnCount(const Gameplay::Data::ItemData& itemData) {
    auto count = static_cast<int32_t>(itemData.Spawnables().size());
    if (itemData.SpawnerAttribute && itemData.SpawnerAttribute->IsEnabled()) {
        count += static_cast<int32_t>(itemData.SpawnerAttribute->Spawns.size());
    }
    return count;
}

}  // namespace Tarnwick::Quillmoor::Board
