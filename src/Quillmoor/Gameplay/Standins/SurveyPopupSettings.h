#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The player survey popup's settings: an empty record until its feature lands; rows read into it keep
// nothing.
class SurveyPopupSettings final {
public:
    static const Platform::Json::ClassContract<SurveyPopupSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
