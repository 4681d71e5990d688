#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "Platform/Core/DateTime.h"

namespace Platform::Services::LiveOps {

// A value handed to the live-ops service, of any type the game has; the monostate is null. The service
// stores only some of them as their own type (see AttributableDataType).
using AttributeValue =
    std::variant<std::monostate, std::string, int32_t, int64_t, float, double, bool, DateTime>;

// The value's type as the service's log names it: "Null", "String", "Int32", "Int64", "Single", "Double",
// "Boolean", "DateTime".
[[nodiscard]] std::string_view AttributeValueTypeName(const AttributeValue& value);
// The value as text: numbers in the invariant form, dates as ISO 8601, null as "null".
[[nodiscard]] std::string AttributeValueText(const AttributeValue& value);

}  // namespace Platform::Services::LiveOps
