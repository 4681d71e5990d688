#pragma once

#include "Quillmoor/Gameplay/Data/ItemAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// A complete booster boosts the generator it is dropped on.
class SpawnerBoostAttribute : public ItemAttribute {
public:
    bool IsComplete = false;

    static const Platform::Json::ClassContract<SpawnerBoostAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
