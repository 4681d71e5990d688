#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Gameplay/Data/ItemAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// Turns the item into `ResultItemId` once its decay time has passed.
class DecayAttribute : public ItemAttribute {
public:
    int32_t DecayTimeInSeconds = 0;
    std::string ResultItemId;

    static const Platform::Json::ClassContract<DecayAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
