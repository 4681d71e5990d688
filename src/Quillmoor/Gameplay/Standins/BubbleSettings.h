#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The bubbles' settings: an empty record until its feature lands; rows read into it keep nothing.
class BubbleSettings final {
public:
    static const Platform::Json::ClassContract<BubbleSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
