#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Board {
class ItemDataVariables;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
class ItemData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Data

namespace Tarnwick::Quillmoor::Items {

// Item definitions by id, by chain and level, and the generators of an item; read by the board, shop,
// gifting and tasks. Saved boards outlive configurations, so an unknown id answers none, false or empty.
class IItemSettingsAggregate {
public:
    using ItemDataPtr = std::shared_ptr<const Gameplay::Data::ItemData>;
    using ItemOption = Tarnwick::Common::Option<ItemDataPtr>;

    virtual ~IItemSettingsAggregate() = default;

    [[nodiscard]] virtual bool DoesItemExist(std::string_view itemId) const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::IItemData>>
    GetItemConfig(std::string_view itemId) const = 0;
    [[nodiscard]] virtual ItemOption GetItemSettings(std::string_view type, int32_t level) const = 0;
    // The id as written in the catalogue or all in lower case; an empty id warns and gives none.
    [[nodiscard]] virtual ItemOption GetItemSettings(std::string_view id) const = 0;
    [[nodiscard]] virtual ItemOption GetItemSettings(const Board::ItemDataVariables& itemModel) const = 0;
    // Throws ItemSettingsNotFoundException, naming the id, when there is none.
    [[nodiscard]] virtual ItemDataPtr GetItemSettingsByAssetName(std::string_view id) const = 0;
    // The chain, or the empty text for an unknown id.
    [[nodiscard]] virtual std::string GetItemChainId(std::string_view itemId) const = 0;
    [[nodiscard]] virtual ItemOption GetNextLevelItemSettingsOrDefault(std::string_view oldItemId) const = 0;
    [[nodiscard]] virtual std::vector<ItemDataPtr> GetItemChain(std::string_view chainId) const = 0;
    [[nodiscard]] virtual bool HasItemMultipleItemsInChain(std::string_view itemId) const = 0;
    [[nodiscard]] virtual bool HasNextLevel(std::string_view itemId) const = 0;
    // The generators that spawn this very definition, in catalogue order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<const Gameplay::Data::IItemData>> GetSpawners(
        const Gameplay::Data::IItemData& data) const = 0;

protected:
    IItemSettingsAggregate() = default;
    IItemSettingsAggregate(const IItemSettingsAggregate&) = default;
    IItemSettingsAggregate& operator=(const IItemSettingsAggregate&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
