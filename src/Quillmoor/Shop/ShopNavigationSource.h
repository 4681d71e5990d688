#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Shop {

// Where the player opened the shop from; reported with the shop's analytics.
enum class ShopNavigationSource : int32_t {
    OutOfResourcesPopup = 0,
    ShopButton = 1,
    EnergyHUD = 2,
    GemsHUD = 3,
    GoldHUD = 4
};

}  // namespace Tarnwick::Quillmoor::Shop
