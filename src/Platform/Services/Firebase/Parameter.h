#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace Platform::Services::Firebase {

// One named value of an analytics event: text, a 64-bit integer or a 64-bit float; a text parameter may
// carry no value (the monostate).
struct Parameter {
    using ValueType = std::variant<std::monostate, std::string, int64_t, double>;

    Parameter(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
    Parameter(std::string name, const char* value) : Name(std::move(name)), Value(std::string(value)) {}
    Parameter(std::string name, int64_t value) : Name(std::move(name)), Value(value) {}
    Parameter(std::string name, double value) : Name(std::move(name)), Value(value) {}
    Parameter(std::string name, std::monostate none) : Name(std::move(name)), Value(none) {}

    std::string Name;
    ValueType Value;
};

}  // namespace Platform::Services::Firebase
