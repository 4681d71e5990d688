#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay {

// The low-level collection prompt: how often it may show in all, and up to which player level. The
// configuration's "CollectionTutorial" of "GlobalData"; these values stand when it is absent.
class PromptTutorialSettings {
public:
    int32_t MaxPromptTimes = 3;
    int32_t MaxPlayerLevelToPromptAt = 5;

    static const Platform::Json::ClassContract<PromptTutorialSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay
