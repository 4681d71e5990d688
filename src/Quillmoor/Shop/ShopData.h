#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Shop {

// A shop unit definition: what one purchase of the unit contains. Its other fields come with the shop.
class ShopData {
public:
    // A bundle offer (plain or dynamic) whose contents the unit sells; empty for a plain unit.
    std::string BundleSettingsId;
    std::string ItemId;
    int32_t IncludesCoins = 0;
    int32_t IncludesGems = 0;
    int32_t IncludesEnergy = 0;
    // Growth factor of gem prices; above 0 the unit's analytics product id carries the buy count.
    float GemPotency = 0;

    static const Platform::Json::ClassContract<ShopData>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Shop
