#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Shop {

// How a catalogue entry is paid: Free and Coins in coins, Gems in gems.
enum class ShopCatalogPriceType : int32_t { Free = 0, Coins = 1, Gems = 2 };

}  // namespace Tarnwick::Quillmoor::Shop
