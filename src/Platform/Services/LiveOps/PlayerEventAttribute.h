#pragma once

#include <string>

#include "Platform/Services/LiveOps/AttributableDataType.h"
#include "Platform/Services/LiveOps/AttributeValue.h"

namespace Platform::Services::LiveOps {

// One named value of a player event.
struct PlayerEventAttribute {
    std::string Name;
    AttributeValue Value;
    AttributableDataType DataType = AttributableDataType::STRING;
};

}  // namespace Platform::Services::LiveOps
