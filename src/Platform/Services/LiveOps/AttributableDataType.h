#pragma once

#include <string_view>

namespace Platform::Services::LiveOps {

// How the live-ops service stores an attribute's or an event attribute's value.
enum class AttributableDataType { STRING = 0, BOOLEAN = 1, INTEGER = 2, FLOAT = 3, DATETIME = 4 };

// The member's name ("INTEGER").
[[nodiscard]] std::string_view AttributableDataTypeName(AttributableDataType type);

}  // namespace Platform::Services::LiveOps
