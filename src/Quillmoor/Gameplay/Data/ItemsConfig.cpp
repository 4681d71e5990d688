/*
 * Hands out the catalogue's entries as a new vector of read-only pointers.
 */
#include "Quillmoor/Gameplay/Data/ItemsConfig.h"

#include "Quillmoor/Gameplay/Data/ItemData.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

std::vector<std::shared_ptr<const IItemData>> ItemsConfig::ItemConfigs() const {
    // Converting to the base pointer needs the complete type, hence the ItemData.h include.
    return {itemDataCollection.begin(), itemDataCollection.end()};
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
