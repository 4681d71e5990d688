#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform::Services::Haptics {

// The library's presets; `None` plays nothing.
enum class HapticPreset : int32_t {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

// "Selection" .. "SoftImpact", "None".
[[nodiscard]] std::string_view HapticPresetName(HapticPreset preset);
// The preset of a number from -1 to 8; none for any other.
[[nodiscard]] std::optional<HapticPreset> HapticPresetFromNumber(int32_t number);

}  // namespace Platform::Services::Haptics
