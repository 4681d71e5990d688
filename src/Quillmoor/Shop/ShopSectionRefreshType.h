#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Shop {

// Static sections keep their units; daily ones get new units every UTC day.
enum class ShopSectionRefreshType : int32_t { Static = 0, Daily = 1 };

}  // namespace Tarnwick::Quillmoor::Shop
