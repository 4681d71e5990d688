/*
 * Lists the catalogue's item ids and turns a chosen id back into item data to put on the board.
 * The list feeds the choice, but the data comes from the settings aggregate, so an id that it does
 * not know ends in a warning.
 */
#include "Quillmoor/Board/Cheats/SpawnItemDebugControl.h"

#include <algorithm>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Vector3.h"
#include "Quillmoor/Board/BubbleReason.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

// Below the board: the spawned item flies up to the nearest empty cell of the bottom rows.
const Platform::Engine::Vector3 SpawnLocation(0, -10, 0);

}  // namespace

SpawnItemDebugControl::SpawnItemDebugControl(
    std::shared_ptr<ItemList> items, std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    Platform::Di::Lazy<ItemManager> itemManager)
    : items(std::move(items)),
      itemSettingsAggregate(std::move(itemSettingsAggregate)),
      itemManager(std::move(itemManager)) {}

std::vector<std::string> SpawnItemDebugControl::GetAllItems() const {
    std::vector<std::string> ids;
    if (items) {
        ids.reserve(items->size());
        for (const auto& item : *items) {
            ids.push_back(item->GetId());
        }
    }
    // Plain string order, not number order: "Item_10" comes before "Item_2".
    std::sort(ids.begin(), ids.end());
    return ids;
}

void SpawnItemDebugControl::SpawnItem(const std::string& itemId) {
    // An empty id skips the lookup and then goes the way of an unknown one: null data, a warning,
    // no spawn.
    const auto settings = itemId.empty() ? Items::IItemSettingsAggregate::ItemOption()
                                         : itemSettingsAggregate->GetItemSettings(itemId);
    const auto data = settings.GetOrElse(nullptr);
    if (!data) {
        TWDebug::LogWarning("Spawn Item: the catalogue has no item \"" + itemId + "\"");
        return;
    }
    // A null result means the board did not take the item, which then goes to the gifts.
    if (itemManager->AddItem(*data, SpawnLocation) == nullptr) {
        itemManager->AddToGifts(*data, /*loadVisuals=*/true, /*setAsFirstItem=*/false);
    }
}

}  // namespace Tarnwick::Quillmoor::Board
