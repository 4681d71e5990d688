#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Board {

// The info bar's one action for the selected item.
enum class SelectedItemActionType : int32_t {
    None = 0,
    Sell = 1,
    RevertSell = 2,
    PopBubble = 3,
    PopBubbleWithAd = 4,
    OpenChest = 5,
    SkipWithAd = 6,
    SkipWithHc = 7,
    Upgrade = 8,
};

}  // namespace Tarnwick::Quillmoor::Board
