/*
 * Gives a debug view read access to the gifting offer, one call per slot, so the view needs no
 * gifting controller. Each slot is an option, and callers must handle an empty one.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class ITeamsGiftingRecommendedItem;

// Shows the three items the gifting request popup offers now.
class ITeamsGiftingDebugControl : public DebugSystem::DebugControlKind<ITeamsGiftingDebugControl> {
public:
    using ItemOption = Tarnwick::Common::Option<std::shared_ptr<const ITeamsGiftingRecommendedItem>>;

    [[nodiscard]] virtual ItemOption GetFirstSlotItem() = 0;
    [[nodiscard]] virtual ItemOption GetSecondSlotItem() = 0;
    [[nodiscard]] virtual ItemOption GetThirdSlotItem() = 0;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
