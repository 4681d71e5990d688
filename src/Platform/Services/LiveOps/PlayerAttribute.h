#pragma once

#include <string>

#include "Platform/Services/LiveOps/AttributableDataType.h"
#include "Platform/Services/LiveOps/AttributeValue.h"

namespace Platform::Services::LiveOps {

// One attribute of the player, stored by the service under its name.
struct PlayerAttribute {
    std::string Name;
    AttributeValue Value;
    AttributableDataType DataType = AttributableDataType::STRING;
};

}  // namespace Platform::Services::LiveOps
