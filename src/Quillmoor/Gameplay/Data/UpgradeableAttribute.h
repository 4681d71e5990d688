#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Gameplay/Data/ItemAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// The item can be upgraded by paying a creator material.
class UpgradeableAttribute : public ItemAttribute {
public:
    std::string ResourceIdentifier;
    int32_t ResourceCost = 0;

    static const Platform::Json::ClassContract<UpgradeableAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
