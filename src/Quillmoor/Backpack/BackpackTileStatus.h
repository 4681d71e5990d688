#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Backpack {

// What kind of slot a backpack tile is: owned, or granted by the VIP pass while it runs.
enum class BackpackTileStatus : int32_t { Basic = 0, VIP = 1 };

}  // namespace Tarnwick::Quillmoor::Backpack
