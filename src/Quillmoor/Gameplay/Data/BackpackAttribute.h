#pragma once

#include "Quillmoor/Gameplay/Data/ItemAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// Opens the backpack on tap and takes items dropped on it.
class BackpackAttribute : public ItemAttribute {
public:
    static const Platform::Json::ClassContract<BackpackAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
