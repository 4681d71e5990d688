#pragma once

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Standins/IBundleDataConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// A row of the bundle table: an empty record until its feature lands; rows read into it keep nothing.
class BundleDataConfig final : public IBundleDataConfig {
public:
    static const Platform::Json::ClassContract<BundleDataConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
