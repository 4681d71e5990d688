/*
 * Maps the game's haptic type to the library's preset by number alone, so both enums must keep the
 * same numbering.
 */
#include "Quillmoor/Haptics/HapticTypeExtensions.h"

#include <cstdint>

namespace Tarnwick::Quillmoor::Haptics {

using Platform::Services::Haptics::HapticPreset;

HapticPreset HapticTypeExtensions::ToPresetType(HapticType hapticType) {
    return Platform::Services::Haptics::HapticPresetFromNumber(static_cast<int32_t>(hapticType))
        .value_or(HapticPreset::None);
}

}  // namespace Tarnwick::Quillmoor::Haptics
