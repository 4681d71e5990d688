#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace Platform::Dialogue {

// A script value: null, a number, a text or a boolean.
using Value = std::variant<std::nullptr_t, double, std::string, bool>;

// How a value reads inside a line: numbers without a trailing ".0", booleans as "True"/"False", null empty.
[[nodiscard]] std::string ToText(const Value& value);
// Conditions: false, 0, "" and null are false.
[[nodiscard]] bool IsTruthy(const Value& value);

}  // namespace Platform::Dialogue
