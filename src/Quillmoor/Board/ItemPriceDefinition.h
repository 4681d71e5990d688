#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Quillmoor::Board {

// The prices of one item, copied from its definition; the shop reads them.
struct ItemPriceDefinition {
    std::string ItemId;
    int32_t SellPrice = 0;
    int32_t FlashSalePrice = 0;
    int32_t FlashSalePriceGems = 0;
    int32_t BubblePrice = 0;
    int32_t CobwebPrice = 0;
};

}  // namespace Tarnwick::Quillmoor::Board
