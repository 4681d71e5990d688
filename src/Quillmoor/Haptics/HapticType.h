#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Haptics {

// The device's haptic presets; the numbers are the ones the settings and the debug buttons show.
enum class HapticType : int32_t {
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

}  // namespace Tarnwick::Quillmoor::Haptics
