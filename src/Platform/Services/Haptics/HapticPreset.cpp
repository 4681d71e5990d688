/*
 * Converts presets to their names and checked numbers to presets, with no state.
 */
#include "Platform/Services/Haptics/HapticPreset.h"

namespace Platform::Services::Haptics {

std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return "Selection";
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
        case HapticPreset::HeavyImpact:
            return "HeavyImpact";
        case HapticPreset::RigidImpact:
            return "RigidImpact";
        case HapticPreset::SoftImpact:
            return "SoftImpact";
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enum.
        case HapticPreset::None:
            break;
    }
    return "None";
}

std::optional<HapticPreset> HapticPresetFromNumber(int32_t number) {
    // The two bounds suffice because the enum's values run from -1 to 8 without a gap. A preset
    // added after SoftImpact needs the upper bound moved, or its number is refused.
    if (number < static_cast<int32_t>(HapticPreset::None) ||
        number > static_cast<int32_t>(HapticPreset::SoftImpact)) {
        return std::nullopt;
    }
    return static_cast<HapticPreset>(number);
}

}  // namespace Platform::Services::Haptics
