#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Items/IItemsController.h"

namespace Tarnwick::Quillmoor::Items {

class IItemSourceInfoController;

// Merge outputs: the first registered override that handles the item decides (even when it gives
// nothing); otherwise the fallback rule.
class ItemsController final : public IItemsController {
public:
    using Inject = Platform::Di::Inject<IItemMergeOutputStrategy, IItemSourceInfoController>;

    explicit ItemsController(std::shared_ptr<IItemMergeOutputStrategy> fallbackItemMergeOutputStrategy,
                             std::shared_ptr<IItemSourceInfoController> itemSourceInfoController = nullptr);

    // The filtered sources, for the item screen.
    [[nodiscard]] const std::shared_ptr<IItemSourceInfoController>& GetItemSourceInfoController() const {
        return itemSourceInfoController_;
    }

    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
    GetMergeOutputOrDefault(std::string_view itemID) const override;
    void RegisterMergeOutputStrategy(std::shared_ptr<IItemMergeOutputStrategyOverride> strategy) override;
    void UnregisterMergeOutputStrategy(
        const std::shared_ptr<IItemMergeOutputStrategyOverride>& strategy) override;

private:
    std::shared_ptr<IItemMergeOutputStrategy> fallbackItemMergeOutputStrategy_;
    std::shared_ptr<IItemSourceInfoController> itemSourceInfoController_;
    std::vector<std::shared_ptr<IItemMergeOutputStrategyOverride>> itemMergeOutputStrategyOverrides_;
};

}  // namespace Tarnwick::Quillmoor::Items
