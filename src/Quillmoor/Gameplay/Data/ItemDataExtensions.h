#pragma once

#include <string>
#include <vector>

#include "Quillmoor/Gameplay/Data/SpawnableData.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

class IItemData;

// The item and resource outputs of a definition; outputs of other kinds appear in neither.
class ItemDataExtensions {
public:
    ItemDataExtensions() = delete;

    [[nodiscard]] static std::vector<SpawnableData> GetSpawnableItems(const IItemData& itemData);
    [[nodiscard]] static std::vector<std::string> GetSpawnableItemIDs(const IItemData& itemData);
    [[nodiscard]] static std::vector<SpawnableData> GetSpawnableResources(const IItemData& itemData);
    [[nodiscard]] static std::vector<std::string> GetSpawnableResourcesIDs(const IItemData& itemData);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
