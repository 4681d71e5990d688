#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Items {

// A chain's name for display.
class ItemDataType {
public:
    std::string Identifier;
    std::string DisplayName;

    static const Platform::Json::ClassContract<ItemDataType>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Items
