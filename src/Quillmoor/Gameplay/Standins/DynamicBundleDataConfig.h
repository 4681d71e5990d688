#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// A row of the dynamic bundle table: an empty record until its feature lands; rows read into it keep nothing.
class DynamicBundleDataConfig final {
public:
    static const Platform::Json::ClassContract<DynamicBundleDataConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
