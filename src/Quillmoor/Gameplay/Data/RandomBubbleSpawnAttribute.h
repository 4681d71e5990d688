#pragma once

#include <string>
#include <vector>

#include "Quillmoor/Gameplay/Data/ItemAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// A generator with it may give a bubble, its item chosen by weight.
class RandomBubbleSpawnAttribute : public ItemAttribute {
public:
    std::vector<std::string> Spawnables;
    std::vector<float> Weights;

    static const Platform::Json::ClassContract<RandomBubbleSpawnAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
