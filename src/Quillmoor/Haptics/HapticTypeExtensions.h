#pragma once

#include "Platform/Services/Haptics/HapticPreset.h"
#include "Quillmoor/Haptics/HapticType.h"

namespace Tarnwick::Quillmoor::Haptics {

class HapticTypeExtensions {
public:
    HapticTypeExtensions() = delete;

    // The library's preset of the same number; a number outside -1..8 gives the empty preset.
    [[nodiscard]] static Platform::Services::Haptics::HapticPreset ToPresetType(HapticType hapticType);
};

}  // namespace Tarnwick::Quillmoor::Haptics
