/*
 * Declares an in-memory index that serves two interfaces from one set of tables. Everything is
 * filled at construction and the public methods are const, so a changed catalogue needs a new
 * object. Keys match exactly, which lets ids and types be given as written in a row or in lower
 * case, but not in other mixes of capitals.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Quillmoor/Items/IItemChainSettingsAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Items {

// The catalogue index, built once. Chains are keyed by their exact type and its ASCII lower case, ids by
// the id and its lower case; a later row with the same key replaces the earlier.
class ItemSettingsAggregate final : public IItemSettingsAggregate, public IItemChainSettingsAggregate {
public:
    explicit ItemSettingsAggregate(std::vector<std::shared_ptr<Gameplay::Data::ItemData>> items);

    [[nodiscard]] bool DoesItemExist(std::string_view itemId) const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::IItemData>> GetItemConfig(
        std::string_view itemId) const override;
    [[nodiscard]] ItemOption GetItemSettings(std::string_view type, int32_t level) const override;
    [[nodiscard]] ItemOption GetItemSettings(std::string_view id) const override;
    [[nodiscard]] ItemOption GetItemSettings(const Board::ItemDataVariables& itemModel) const override;
    // Unlike the option lookups, a miss throws ItemSettingsNotFoundException, so the result is
    // never null.
    [[nodiscard]] ItemDataPtr GetItemSettingsByAssetName(std::string_view id) const override;
    [[nodiscard]] std::string GetItemChainId(std::string_view itemId) const override;
    [[nodiscard]] ItemOption GetNextLevelItemSettingsOrDefault(std::string_view oldItemId) const override;
    [[nodiscard]] std::vector<ItemDataPtr> GetItemChain(std::string_view chainId) const override;
    [[nodiscard]] bool HasItemMultipleItemsInChain(std::string_view itemId) const override;
    [[nodiscard]] bool HasNextLevel(std::string_view itemId) const override;
    [[nodiscard]] std::vector<std::shared_ptr<const Gameplay::Data::IItemData>> GetSpawners(
        const Gameplay::Data::IItemData& data) const override;
    [[nodiscard]] bool HasMultipleItemsInChain(std::string_view chainId) const override;

private:
    using Chain = std::shared_ptr<std::vector<ItemDataPtr>>;

    // Null on a miss, without a warning; callers log where it matters.
    [[nodiscard]] ItemDataPtr Find(std::string_view id) const;
    [[nodiscard]] Chain FindChain(std::string_view chainId) const;

    // Keeps the rows alive, which the raw pointer keys of the spawner table rely on.
    std::vector<std::shared_ptr<Gameplay::Data::ItemData>> itemDataAssets_;
    // Two keys may share one vector, so a row added through one shows under the other.
    std::unordered_map<std::string, Chain> itemChainLookupTable_;
    std::unordered_map<std::string, ItemDataPtr> itemIdLookupTable_;
    // Keyed by the address of the output item; its generators stand in row order.
    std::unordered_map<const Gameplay::Data::IItemData*,
                       std::vector<std::shared_ptr<const Gameplay::Data::IItemData>>>
        itemSpawnerLookupTable_;
};

}  // namespace Tarnwick::Quillmoor::Items
