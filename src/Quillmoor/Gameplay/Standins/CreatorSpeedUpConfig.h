#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// How generators are sped up: an empty record until its feature lands; rows read into it keep nothing.
class CreatorSpeedUpConfig final {
public:
    static const Platform::Json::ClassContract<CreatorSpeedUpConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
