#pragma once

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/TeamsTagsAttribute.h"

namespace Tarnwick::Quillmoor::Teams {

// Marks a featured tag, shown first where tags are picked: {"IsEnabled": bool}.
class FeaturedTagAttribute final : public TeamsTagsAttribute {
public:
    bool IsEnabled = false;

    static const Platform::Json::ClassContract<FeaturedTagAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams
