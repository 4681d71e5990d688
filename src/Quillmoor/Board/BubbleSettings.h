#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Board {

// The global bubble settings ("BubbleSettings" of "GlobalData").
class BubbleSettings final {
public:
    // The highest item level whose bubble may be popped by watching an ad.
    int32_t AdWatchLevelCap = 0;

    static const Platform::Json::ClassContract<BubbleSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Board
