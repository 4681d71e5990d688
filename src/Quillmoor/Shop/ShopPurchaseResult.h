#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Shop {

// How a purchase of a shop unit ended; only Success means bought.
enum class ShopPurchaseResult : int32_t { Failure = 0, NotEnoughResources = 1, Success = 2, Deferred = 3 };

}  // namespace Tarnwick::Quillmoor::Shop
