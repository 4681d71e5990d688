#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Board {

// One possible merge drop. `DropChance` is a cumulative threshold, not a probability of its own.
struct DropTableElement {
    float DropChance = 0.0F;
    int32_t MinPlayerLevel = 0;
    int32_t MinItemLevel = 0;
    bool InBubble = false;
    // The drop is another copy of the merge result; `Item` is then not read.
    bool DuplicateItem = false;
    std::string Item;

    static const Platform::Json::ClassContract<DropTableElement>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Board
