#pragma once

#include <string>
#include <string_view>

#include "Common/Option/Option.h"
#include "Quillmoor/Items/IItemMergeOutputStrategy.h"

namespace Tarnwick::Quillmoor::Items {

// A merge rule that takes over some items while it is registered (a running live event).
class IItemMergeOutputStrategyOverride : public IItemMergeOutputStrategy {
public:
    // The output id when this override handles the item, none otherwise.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> GetMergeOutput(
        std::string_view itemID) const = 0;
};

}  // namespace Tarnwick::Quillmoor::Items
