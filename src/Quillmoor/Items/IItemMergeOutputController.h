#pragma once

#include <memory>

#include "Quillmoor/Items/IItemMergeOutputStrategy.h"

namespace Tarnwick::Quillmoor::Items {

class IItemMergeOutputStrategyOverride;

// The merge rule with its registered overrides, asked in registration order.
class IItemMergeOutputController : public IItemMergeOutputStrategy {
public:
    // Appended at the end; registering twice lists it twice.
    virtual void RegisterMergeOutputStrategy(std::shared_ptr<IItemMergeOutputStrategyOverride> strategy) = 0;
    // Removes the first occurrence; one not listed is ignored.
    virtual void UnregisterMergeOutputStrategy(
        const std::shared_ptr<IItemMergeOutputStrategyOverride>& strategy) = 0;
};

}  // namespace Tarnwick::Quillmoor::Items
