#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Board {

// Why an item sits in a bubble; saved as its number.
enum class BubbleReason : int32_t { Undefined = 0, Merge = 1, CreatorRandomBubble = 2 };

}  // namespace Tarnwick::Quillmoor::Board
