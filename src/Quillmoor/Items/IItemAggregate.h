/*
 * Declares the abstract set of item and board queries, so callers need no concrete board class.
 * Attribute lookups are virtual on a std::type_index, since a virtual function cannot be a
 * template; two templates on top turn a class into that index and cast the result back.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemPriceDefinition.h"
#include "Quillmoor/Board/SelectedItemActionType.h"

namespace Tarnwick::Quillmoor::Board {
class IAreaDataConfig;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemAttribute;
class IItemData;
class ItemData;
// Only declared here, so a caller of GetRandomSpawnables must include the full definition to use
// the returned vector.
class SpawnableData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Data

namespace Tarnwick::Quillmoor::Items {

// The board and item questions other features ask; the board's item manager answers them.
class IItemAggregate {
public:
    using ItemDataPtr = std::shared_ptr<const Gameplay::Data::ItemData>;
    using SlotFilter = std::function<bool(const Board::ItemDataVariables&)>;
    using AttributePtr = std::shared_ptr<const Gameplay::Data::ItemAttribute>;

    // Virtual, so an implementation can be destroyed through a pointer to this interface.
    virtual ~IItemAggregate() = default;

    [[nodiscard]] virtual std::string GetItemType(std::string_view itemId) const = 0;
    [[nodiscard]] virtual int32_t GetItemLevel(std::string_view itemId) const = 0;
    [[nodiscard]] virtual std::string GetItemId(std::string_view itemType, int32_t itemLevel) const = 0;
    // Saved slots holding the id (any capitals) that pass the filter, when one is given.
    [[nodiscard]] virtual int32_t GetBoardItemCount(std::string_view itemId,
                                                    const SlotFilter& filterPredicate) const = 0;
    // Takes the same filter as the board count; an empty std::function means no filter.
    [[nodiscard]] virtual int32_t GetBackpackItemCount(std::string_view itemId,
                                                       const SlotFilter& filterPredicate) const = 0;
    [[nodiscard]] virtual Board::ItemPriceDefinition GetItemPriceDefinition(
        std::string_view itemId) const = 0;
    // The answer can be null, so check it before use. The optional flash sale flag has three
    // states: unset, true and false.
    [[nodiscard]] virtual ItemDataPtr GetRandomItemData(
        int32_t minLevel, int32_t maxLevel, bool allowUndiscovered, bool helpsTask, bool allowSpawners,
        bool allowChests, const std::optional<std::vector<std::string>>& toAvoid, bool allowCollectibles,
        std::optional<bool> itemsOnFlashSale) const = 0;
    [[nodiscard]] virtual bool IsItemTypeSpawnerFragment(std::string_view type) const = 0;
    // Attribute kinds are named by their class.
    [[nodiscard]] virtual bool ContainsAttribute(std::string_view itemId, std::type_index kind) const = 0;
    [[nodiscard]] virtual AttributePtr GetAttribute(std::string_view itemId, std::type_index kind) const = 0;
    // Gives the attribute through the out parameter and reports success in the return value.
    [[nodiscard]] virtual bool TryGetAttribute(std::string_view itemId, std::type_index kind,
                                               AttributePtr& attribute) const = 0;
    [[nodiscard]] virtual int32_t GetBubblePrice(const Gameplay::Data::IItemData& itemData) const = 0;
    // Takes the definition by reference, so there must be one; an id has to be resolved first.
    [[nodiscard]] virtual int32_t GetSpeedUpPrice(const Gameplay::Data::IItemData& itemData) const = 0;
    // The action and whether it differs from the last one resolved.
    [[nodiscard]] virtual std::pair<Board::SelectedItemActionType, bool> ResolveActionType(
        const Gameplay::Data::IItemData& itemData) = 0;
    // Every slot in slot order, empty ones included.
    [[nodiscard]] virtual std::vector<Board::ItemDataVariables> GetItemsOnBoards() const = 0;
    // Wraps each element in an Option, unlike GetItemsOnBoards, which returns plain slots.
    [[nodiscard]] virtual std::vector<Tarnwick::Common::Option<Board::ItemDataVariables>>
    GetItemDataVariablesOnBoards() const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetAvailableItemsOnBoards() const = 0;
    // The non-empty slots inside the area, in slot order.
    [[nodiscard]] virtual std::vector<Board::ItemDataVariables> GetItemDataVariablesInArea(
        const Board::IAreaDataConfig& areaDataConfig) const = 0;
    // The generator's outputs, and true when they carry no weights.
    [[nodiscard]] virtual std::pair<std::vector<Gameplay::Data::SpawnableData>, bool> GetRandomSpawnables(
        std::string_view itemId) const = 0;

    // TAttribute must be a complete type here. A derived class that declares its own
    // ContainsAttribute hides this overload unless it has a using declaration or is called through
    // IItemAggregate.
    template <class TAttribute>
    [[nodiscard]] bool ContainsAttribute(std::string_view itemId) const {
        return ContainsAttribute(itemId, std::type_index(typeid(TAttribute)));
    }
    template <class TAttribute>
    [[nodiscard]] std::shared_ptr<const TAttribute> GetAttribute(std::string_view itemId) const {
        // The cast gives null both when no attribute is found and when the one found is not a
        // TAttribute, so one null check covers both cases.
        return std::dynamic_pointer_cast<const TAttribute>(
            GetAttribute(itemId, std::type_index(typeid(TAttribute))));
    }

protected:
    // Protected, so that only derived classes can copy and nobody slices an implementation through
    // the interface.
    IItemAggregate() = default;
    IItemAggregate(const IItemAggregate&) = default;
    IItemAggregate& operator=(const IItemAggregate&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
