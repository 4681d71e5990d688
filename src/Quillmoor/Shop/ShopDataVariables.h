#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Shop {

// The saved state of one shop unit, shared by the live shop and the save. Until the shop declares its
// members, all of them are kept as they were read and written back unchanged.
class ShopDataVariables {
public:
    // Read by purchase analytics; the shop binds them to the save when it lands.
    std::string shopDataName;
    std::string itemDataName;
    // The store product id of a real-money unit; none or empty for units paid with coins or gems.
    Tarnwick::Common::Option<std::string> productId;
    int32_t buyTimes = 0;
    int32_t itemCount = 0;
    Tarnwick::Common::Option<std::string> CurrencyCode;

    static const Platform::Json::ClassContract<ShopDataVariables>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Shop
