#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Shop {

// The saved state of one shop unit, shared by the live shop and the save. Until the shop declares its
// members, all of them are kept as they were read and written back unchanged.
class ShopDataVariables {
public:
    static const Platform::Json::ClassContract<ShopDataVariables>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Shop
