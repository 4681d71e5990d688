#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Items {

// Names what two equal items merge into.
class IItemMergeOutputStrategy {
public:
    virtual ~IItemMergeOutputStrategy() = default;

    // None when the item has no merge output.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
    GetMergeOutputOrDefault(std::string_view itemID) const = 0;

protected:
    IItemMergeOutputStrategy() = default;
    IItemMergeOutputStrategy(const IItemMergeOutputStrategy&) = default;
    IItemMergeOutputStrategy& operator=(const IItemMergeOutputStrategy&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
