#pragma once

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Standins/IGlobalBundleConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The bundle offers' global settings: an empty record until its feature lands; rows read into it keep
// nothing.
class GlobalBundleConfig final : public IGlobalBundleConfig {
public:
    static const Platform::Json::ClassContract<GlobalBundleConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
