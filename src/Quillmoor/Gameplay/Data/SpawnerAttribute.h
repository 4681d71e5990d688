#pragma once

#include <vector>

#include "Quillmoor/Gameplay/Data/ItemAttribute.h"
#include "Quillmoor/Gameplay/Data/SpawnableData.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// Further outputs of a generator: items and resources with amounts and weights.
class SpawnerAttribute : public ItemAttribute {
public:
    std::vector<SpawnableData> Spawns;

    static const Platform::Json::ClassContract<SpawnerAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
