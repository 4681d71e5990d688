#pragma once

#include <cstdint>

#include "Quillmoor/Gameplay/Data/ItemAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// Moves a waiting item's timer back by `SkipMinutes`.
class TimeSkipAttribute : public ItemAttribute {
public:
    int32_t SkipMinutes = 0;

    static const Platform::Json::ClassContract<TimeSkipAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
