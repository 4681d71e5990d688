#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Shop {

// The tag a unit's view carries ("best value", "popular").
enum class UITagLabel : int32_t { None = 0, BestValue = 1, Popular = 2 };

}  // namespace Tarnwick::Quillmoor::Shop
