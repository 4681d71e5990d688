#pragma once

#include <cstdint>

#include "Quillmoor/Gameplay/Data/ItemAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// Merges with a plain item of another chain up to `TargetMaxLevel`.
class WildCardAttribute : public ItemAttribute {
public:
    int32_t TargetMaxLevel = 0;

    static const Platform::Json::ClassContract<WildCardAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
