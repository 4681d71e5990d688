#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The creator-material collection tutorial's settings: an empty record until its feature lands; rows read
// into it keep nothing.
class PromptTutorialSettings final {
public:
    static const Platform::Json::ClassContract<PromptTutorialSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
