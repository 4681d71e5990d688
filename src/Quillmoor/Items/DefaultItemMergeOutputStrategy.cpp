/*
 * Looks up the merge result in the item settings, first as the next level of the item's chain and
 * then through the definition's `overrideMerge` id.
 */
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"

#include <utility>

#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Items {

DefaultItemMergeOutputStrategy::DefaultItemMergeOutputStrategy(
    std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate)
    : itemSettingsAggregate_(std::move(itemSettingsAggregate)) {}

Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
DefaultItemMergeOutputStrategy::GetMergeOutputOrDefault(std::string_view itemID) const {
    auto next = itemSettingsAggregate_->GetNextLevelItemSettingsOrDefault(itemID);
    // The override counts only where the chain has no next level; an item with both merges into
    // its next level.
    return next.HasValue() ? next : GetMergeOverrideItemOrDefault(itemID);
}

Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
DefaultItemMergeOutputStrategy::GetMergeOverrideItemOrDefault(std::string_view itemId) const {
    const auto item = itemSettingsAggregate_->GetItemSettings(itemId).GetOrElse(nullptr);
    // An unknown id and a definition without an override both end as none.
    if (!item || item->overrideMerge.empty()) {
        return {};
    }
    return itemSettingsAggregate_->GetItemSettings(item->overrideMerge);
}

}  // namespace Tarnwick::Quillmoor::Items
