#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::PlayerResources {

// How the out-of-resources screen ended.
enum class OutOfResourcesResult : int32_t { CoinsRefilledWithGems = 0, StillNotEnoughCoins = 1 };

}  // namespace Tarnwick::Quillmoor::PlayerResources
