#pragma once

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Standins/IGlobalAdConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The rewarded adverts' global settings: an empty record until its feature lands; rows read into it keep
// nothing.
class GlobalAdConfig final : public IGlobalAdConfig {
public:
    static const Platform::Json::ClassContract<GlobalAdConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
