#pragma once

#include <cstdint>

#include "Quillmoor/Gameplay/Data/ItemAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// The star level shown on the item's image.
class StarLevelAttribute : public ItemAttribute {
public:
    int32_t StarLevel = 0;

    static const Platform::Json::ClassContract<StarLevelAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
