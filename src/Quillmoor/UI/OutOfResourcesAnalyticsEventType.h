#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::UI {

// What the player did with an out-of-resources offer.
enum class OutOfResourcesAnalyticsEventType : int32_t { Open = 0, Close = 1, Product = 2, Ad = 3 };

}  // namespace Tarnwick::Quillmoor::UI
