#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Shop {

// The saved state of one shop unit, shared by the live shop and the save: after a save of the shop the
// sub-save's lists hold these very records. Written with the save's rules: defaults are left out, but the
// two names are written even when empty; members this record does not declare are kept.
class ShopDataVariables {
public:
    // The unit definition's Identifier, or the item id of a unit made from an item.
    std::string shopDataName;
    // The bundle offer the unit sells.
    Tarnwick::Common::Option<std::string> bundleId;
    // The item granted; empty when none.
    std::string itemDataName;
    // The store product id of a real-money unit; empty for the factory's other units.
    Tarnwick::Common::Option<std::string> productId;
    // Purchases since the unit was made.
    int32_t buyTimes = 0;
    int32_t itemsRemaining = 0;
    // Stock size of an item unit, the amount of a resource pack.
    int32_t itemCount = 0;
    bool IsInfinite = false;
    // "SC", "HC", "RC" or none.
    Tarnwick::Common::Option<std::string> CurrencyCode;
    // The base price in that currency; for "RC" the store's price with its decimals.
    float CurrencyAmount = 0;

    static const Platform::Json::ClassContract<ShopDataVariables>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Shop
