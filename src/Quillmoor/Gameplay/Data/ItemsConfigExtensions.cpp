/*
 * Finds a catalogue entry by id with a linear scan of the list that ItemConfigs returns by value.
 */
#include "Quillmoor/Gameplay/Data/ItemsConfigExtensions.h"

#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/IItemsConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

Tarnwick::Common::Option<std::shared_ptr<const IItemData>> ItemsConfigExtensions::GetItemConfig(
    const IItemsConfig& itemsConfig, std::string_view itemID) {
    for (auto& item : itemsConfig.ItemConfigs()) {
        // A null entry is skipped, not dereferenced.
        if (item && item->ID() == itemID) {
            // The result shares ownership, so it outlives the temporary list.
            return item;
        }
    }
    return {};
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
