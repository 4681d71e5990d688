#pragma once

#include <cstdint>

#include "Quillmoor/Gameplay/Data/ItemAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// Collecting it gives unlimited energy for a while; 0 or less marks a part.
class UnlimitedEnergyAttribute : public ItemAttribute {
public:
    int32_t SecondsOfUnlimitedEnergy = 0;

    static const Platform::Json::ClassContract<UnlimitedEnergyAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
