#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Backpack {

// The "BackpackData" row: entry i prices growing the backpack from i to i + 1 basic slots.
struct BackpackSettings {
    struct Slot {
        int32_t Cost = 0;
        // Read but unused: slots are always paid in coins.
        std::string Currency;

        static const Platform::Json::ClassContract<Slot>& JsonContract();
    };

    std::vector<Slot> Slots;

    static const Platform::Json::ClassContract<BackpackSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Backpack
