/*
 * Filters the outputs of a definition by resource kind and can reduce them to their identifiers;
 * each call asks the definition again, so a result is a snapshot that belongs to the caller.
 */
#include "Quillmoor/Gameplay/Data/ItemDataExtensions.h"

#include "Quillmoor/Gameplay/Data/IItemData.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

namespace {

using ResourceTypeEnum = SpawnableData::ResourceTypeEnum;

std::vector<SpawnableData> OfKind(const IItemData& itemData, ResourceTypeEnum kind) {
    std::vector<SpawnableData> result;
    // Spawnables returns its vector by value and the loop keeps it alive, so moving elements out
    // leaves the item untouched. Order and duplicates are kept.
    for (auto& output : itemData.Spawnables()) {
        if (output.ResourceType() == kind) {
            result.push_back(std::move(output));
        }
    }
    return result;
}

// Gives one id per output in the same order, so positions match the list passed in.
std::vector<std::string> IdsOf(const std::vector<SpawnableData>& outputs) {
    std::vector<std::string> ids;
    ids.reserve(outputs.size());
    for (const auto& output : outputs) {
        ids.push_back(output.Identifier());
    }
    return ids;
}

}  // namespace

std::vector<SpawnableData> ItemDataExtensions::GetSpawnableItems(const IItemData& itemData) {
    return OfKind(itemData, ResourceTypeEnum::Item);
}

std::vector<std::string> ItemDataExtensions::GetSpawnableItemIDs(const IItemData& itemData) {
    return IdsOf(GetSpawnableItems(itemData));
}

std::vector<SpawnableData> ItemDataExtensions::GetSpawnableResources(const IItemData& itemData) {
    return OfKind(itemData, ResourceTypeEnum::Res);
}

std::vector<std::string> ItemDataExtensions::GetSpawnableResourcesIDs(const IItemData& itemData) {
    return IdsOf(GetSpawnableResources(itemData));
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
