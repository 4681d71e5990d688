#pragma once

#include <memory>

#include "Quillmoor/Items/IItemMergeOutputStrategy.h"

namespace Tarnwick::Quillmoor::Items {

class IItemSettingsAggregate;

// The board's own rule: the next level of the chain, else the item's `overrideMerge`, else nothing.
class DefaultItemMergeOutputStrategy final : public IItemMergeOutputStrategy {
public:
    explicit DefaultItemMergeOutputStrategy(std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate);

    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
    GetMergeOutputOrDefault(std::string_view itemID) const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
    GetMergeOverrideItemOrDefault(std::string_view itemId) const;

private:
    std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate_;
};

}  // namespace Tarnwick::Quillmoor::Items
