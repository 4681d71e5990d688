#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::DebugSystem {

// Numbers of the debug views as the device writes them: the shortest text that reads back the same,
// with the decimal mark of the device's locale.
class DeviceNumberText {
public:
    DeviceNumberText() = delete;

    [[nodiscard]] static std::string Format(float value);
    // The whole text as one number (spaces around it allowed); nothing otherwise.
    [[nodiscard]] static std::optional<float> Parse(std::string_view text);
};

}  // namespace Tarnwick::DebugSystem
