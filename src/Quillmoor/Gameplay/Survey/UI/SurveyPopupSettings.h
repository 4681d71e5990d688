#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey::UI {

// The survey advertisement's settings, the "SurveySettings" member of the global settings.
class SurveyPopupSettings final {
public:
    static constexpr int32_t DefaultUnlockLevel = 15;

    // The player level from which the advertisement is offered.
    int32_t UnlockLevel = DefaultUnlockLevel;

    static const Platform::Json::ClassContract<SurveyPopupSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::UI
