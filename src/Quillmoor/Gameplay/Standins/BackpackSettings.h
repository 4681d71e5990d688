#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The backpack's settings: an empty record until its feature lands; rows read into it keep nothing.
class BackpackSettings final {
public:
    static const Platform::Json::ClassContract<BackpackSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
