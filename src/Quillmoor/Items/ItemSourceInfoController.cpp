/*
 * Inverts the item catalogue: items list what they spawn, and one pass turns that into a map from
 * an item's ID to the items that spawn it. Whichever comes first, Initialize or a query, triggers
 * the pass; after that queries only read the map, so later catalogue changes do not show.
 */
#include "Quillmoor/Items/ItemSourceInfoController.h"

#include <algorithm>
#include <utility>

#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/IItemsConfig.h"
#include "Quillmoor/Gameplay/Data/SpawnableData.h"

namespace Tarnwick::Quillmoor::Items {

ItemSourceInfoController::ItemSourceInfoController(std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig)
    : itemsConfig_(std::move(itemsConfig)) {}

void ItemSourceInfoController::Initialize() {
    BuildLookup();
}

void ItemSourceInfoController::BuildLookup() {
    if (built_) {
        return;
    }
    built_ = true;
    const auto items = itemsConfig_->ItemConfigs();
    const auto resolve = [&items](const std::string& id) -> std::shared_ptr<const Gameplay::Data::IItemData> {
        const auto found =
            std::find_if(items.begin(), items.end(), [&id](const auto& item) { return item->ID() == id; });
        return found != items.end() ? *found : nullptr;
    };
    for (const auto& source : items) {
        for (const auto& spawnable : source->Spawnables()) {
            if (spawnable.ResourceType() !=
                PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum::Item) {
                continue;
            }
            const auto output = resolve(spawnable.Identifier());
            // An output that the catalogue does not define gets no entry in the map.
            if (!output) {
                continue;
            }
            auto& sources = itemSourceLookup_[output->ID()];
            // An item may name the same output in several spawnables. If A lists B twice, B's
            // sources still hold A once.
            if (std::find(sources.begin(), sources.end(), source) == sources.end()) {
                sources.push_back(source);
            }
        }
    }
}

std::vector<std::shared_ptr<const Gameplay::Data::IItemData>> ItemSourceInfoController::GetItemSources(
    std::string_view itemID) {
    BuildLookup();
    // The map's std::less<> comparator allows a lookup by string_view without building a
    // std::string.
    const auto found = itemSourceLookup_.find(itemID);
    return found != itemSourceLookup_.end() ? found->second : Sources{};
}

}  // namespace Tarnwick::Quillmoor::Items
