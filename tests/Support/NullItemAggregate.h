/*
 * Implements the item service with constant answers and no state, so nothing a caller passes in
 * changes a result. Related queries do not consult each other. A double that invents an item
 * therefore has to override each query its test reaches, and keep those answers consistent.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/SpawnableData.h"
#include "Quillmoor/Items/IItemAggregate.h"

namespace Tarnwick::Quillmoor::Testing {

// The item service of an empty world: every question gets nothing, no, or zero. Test doubles derive and
// answer the few questions their test asks.
class NullItemAggregate : public Items::IItemAggregate {
public:
    [[nodiscard]] std::string GetItemType(std::string_view) const override { return {}; }
    [[nodiscard]] int32_t GetItemLevel(std::string_view) const override { return 0; }
    [[nodiscard]] std::string GetItemId(std::string_view, int32_t) const override { return {}; }
    // The filter is never run, so a test cannot rely on side effects or call counts inside it.
    [[nodiscard]] int32_t GetBoardItemCount(std::string_view, const SlotFilter&) const override { return 0; }
    [[nodiscard]] int32_t GetBackpackItemCount(std::string_view, const SlotFilter&) const override {
        return 0;
    }
    // A value-initialised definition, not an absent one: the caller gets an object and has no null
    // to test for.
    [[nodiscard]] Board::ItemPriceDefinition GetItemPriceDefinition(std::string_view) const override {
        return {};
    }
    // Null whatever the level range or exclusions, so callers take their path for no matching
    // item.
    [[nodiscard]] ItemDataPtr GetRandomItemData(int32_t, int32_t, bool, bool, bool, bool,
                                                const std::optional<std::vector<std::string>>&, bool,
                                                std::optional<bool>) const override {
        return nullptr;
    }
    [[nodiscard]] bool IsItemTypeSpawnerFragment(std::string_view) const override { return false; }
    // The three attribute queries are separate. A double that supplies an attribute overrides
    // whichever of them the code under test uses, or they will disagree.
    [[nodiscard]] bool ContainsAttribute(std::string_view, std::type_index) const override { return false; }
    [[nodiscard]] AttributePtr GetAttribute(std::string_view, std::type_index) const override {
        return nullptr;
    }
    // The output pointer is left as the caller passed it, so it must not be read after false.
    [[nodiscard]] bool TryGetAttribute(std::string_view, std::type_index, AttributePtr&) const override {
        return false;
    }
    [[nodiscard]] int32_t GetBubblePrice(const Gameplay::Data::IItemData&) const override { return 0; }
    [[nodiscard]] int32_t GetSpeedUpPrice(const Gameplay::Data::IItemData&) const override { return 0; }
    // The pair is value-initialised, so its flag is false.
    [[nodiscard]] std::pair<Board::SelectedItemActionType, bool> ResolveActionType(
        const Gameplay::Data::IItemData&) override {
        return {};
    }
    [[nodiscard]] std::vector<Board::ItemDataVariables> GetItemsOnBoards() const override { return {}; }
    // An empty list, not a list of empty options: loops over it run zero times.
    [[nodiscard]] std::vector<Tarnwick::Common::Option<Board::ItemDataVariables>>
    GetItemDataVariablesOnBoards() const override {
        return {};
    }
    [[nodiscard]] std::vector<std::string> GetAvailableItemsOnBoards() const override { return {}; }
    [[nodiscard]] std::vector<Board::ItemDataVariables> GetItemDataVariablesInArea(
        const Board::IAreaDataConfig&) const override {
        return {};
    }
    // No spawnables, with the accompanying flag false.
    [[nodiscard]] std::pair<std::vector<Gameplay::Data::SpawnableData>, bool> GetRandomSpawnables(
        std::string_view) const override {
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::Testing
