#include "Quillmoor/Items/ItemsController.h"

#include <algorithm>
#include <utility>

#include "Quillmoor/Items/IItemMergeOutputStrategyOverride.h"

namespace Tarnwick::Quillmoor::Items {

ItemsController::ItemsController(std::shared_ptr<IItemMergeOutputStrategy> fallbackItemMergeOutputStrategy,
                                 std::shared_ptr<IItemSourceInfoController> itemSourceInfoController)
    : fallbackItemMergeOutputStrategy_(std::move(fallbackItemMergeOutputStrategy)),
      itemSourceInfoController_(std::move(itemSourceInfoController)) {}

Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
ItemsController::GetMergeOutputOrDefault(std::string_view itemID) const {
    for (const auto& strategy : itemMergeOutputStrategyOverrides_) {
        if (strategy->GetMergeOutput(itemID).HasValue()) {
            return strategy->GetMergeOutputOrDefault(itemID);
        }
    }
    return fallbackItemMergeOutputStrategy_
               ? fallbackItemMergeOutputStrategy_->GetMergeOutputOrDefault(itemID)
               : Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>{};
}

void ItemsController::RegisterMergeOutputStrategy(
    std::shared_ptr<IItemMergeOutputStrategyOverride> strategy) {
    if (strategy) {
        itemMergeOutputStrategyOverrides_.push_back(std::move(strategy));
    }
}

void ItemsController::UnregisterMergeOutputStrategy(
    const std::shared_ptr<IItemMergeOutputStrategyOverride>& strategy) {
    const auto found = std::find(itemMergeOutputStrategyOverrides_.begin(),
                                 itemMergeOutputStrategyOverrides_.end(), strategy);
    if (found != itemMergeOutputStrategyOverrides_.end()) {
        itemMergeOutputStrategyOverrides_.erase(found);
    }
}

}  // namespace Tarnwick::Quillmoor::Items
