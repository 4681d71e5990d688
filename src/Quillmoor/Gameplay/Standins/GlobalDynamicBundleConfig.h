#pragma once

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Standins/IGlobalDynamicBundleConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The dynamic bundle offers' global settings: an empty record until its feature lands; rows read into it keep
// nothing.
class GlobalDynamicBundleConfig final : public IGlobalDynamicBundleConfig {
public:
    static const Platform::Json::ClassContract<GlobalDynamicBundleConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
