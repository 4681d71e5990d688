#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// A row of the shop table: an empty record until its feature lands; rows read into it keep nothing.
class ShopData final {
public:
    static const Platform::Json::ClassContract<ShopData>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
