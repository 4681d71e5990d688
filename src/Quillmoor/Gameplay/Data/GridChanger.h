#pragma once

#include <cstdint>

#include "Quillmoor/Gameplay/Data/ItemAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// The stairs between the boards: items dropped on it move to board `TargetGridIndex`.
class GridChanger : public ItemAttribute {
public:
    int32_t TargetGridIndex = 0;

    static const Platform::Json::ClassContract<GridChanger>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
