#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Board {

// How a bubble was popped.
enum class BubblePopType : int32_t { Ads = 0, Gems = 1 };

}  // namespace Tarnwick::Quillmoor::Board
