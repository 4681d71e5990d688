#pragma once

#include <cstdint>

#include "Quillmoor/Gameplay/Data/ItemAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// Copies a plain item of another chain up to `TargetMaxLevel`.
class DuplicatorAttribute : public ItemAttribute {
public:
    int32_t TargetMaxLevel = 0;

    static const Platform::Json::ClassContract<DuplicatorAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
