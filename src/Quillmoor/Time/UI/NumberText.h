#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Time::UI {

// Numbers as timer parameters show them, independent of the device's locale.
class NumberText {
public:
    NumberText() = delete;

    // Plain decimal: "-5", "26".
    [[nodiscard]] static std::string Invariant(int64_t value);
    // At least two digits after any minus sign: "05", "-05", "123".
    [[nodiscard]] static std::string D2(int64_t value);
};

}  // namespace Tarnwick::Time::UI
